#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/IndexPath.h"

#include <optional>
#include <string>

namespace quil_platform {

enum class UICollectionElementCategory { cell, supplementaryView, decorationView };

// Where a layout puts one element of a collection view. A value: copying gives an independent
// set of attributes, so a layout can adjust copies without touching what another layout returned.
class UICollectionViewLayoutAttributes {
public:
    UICollectionViewLayoutAttributes() = default;

    static UICollectionViewLayoutAttributes forCell(IndexPath indexPath);
    static UICollectionViewLayoutAttributes forSupplementaryView(std::string kind, IndexPath indexPath);
    static UICollectionViewLayoutAttributes forDecorationView(std::string kind, IndexPath indexPath);

    CGRect frame;
    IndexPath indexPath;
    int zIndex = 0;
    bool isHidden = false;

    // The centre moves the frame; the size stays.
    CGPoint center() const { return CGPoint{frame.midX(), frame.midY()}; }
    void setCenter(CGPoint center);
    CGSize size() const { return frame.size; }

    UICollectionElementCategory representedElementCategory() const { return category_; }
    // The kind of a supplementary or decoration view; none for a cell.
    const std::optional<std::string>& representedElementKind() const { return kind_; }

    bool operator==(const UICollectionViewLayoutAttributes&) const = default;

private:
    UICollectionViewLayoutAttributes(UICollectionElementCategory category,
                                     std::optional<std::string> kind, IndexPath indexPath);

    UICollectionElementCategory category_ = UICollectionElementCategory::cell;
    std::optional<std::string> kind_;
};

}  // namespace quil_platform
