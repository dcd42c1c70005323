#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"

#include <memory>
#include <optional>
#include <vector>

namespace quil_platform {

// The drawing layer behind every view. Its properties start at the platform's defaults.
class CALayer : public std::enable_shared_from_this<CALayer> {
public:
    CALayer() = default;
    virtual ~CALayer() = default;
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    CGRect frame;
    CGFloat cornerRadius = 0;
    CGFloat borderWidth = 0;
    std::optional<CGColor> borderColor = CGColor{0, 0, 0, 1};
    std::optional<CGColor> shadowColor = CGColor{0, 0, 0, 1};
    float shadowOpacity = 0;
    CGSize shadowOffset{0, -3};
    CGFloat shadowRadius = 3;
    bool masksToBounds = false;
    std::optional<CGColor> backgroundColor;

    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    // An index past the end appends; a layer moves from its former superlayer; the layer itself
    // or one of its ancestors is refused.
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void removeFromSuperlayer();

private:
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    std::weak_ptr<CALayer> superlayer_;
};

}  // namespace quil_platform
