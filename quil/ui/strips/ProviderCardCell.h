#pragma once

#include "quil/core/PlatformNames.h"
#include "platform/uikit/UICollectionViewCell.h"

#include <memory>
#include <string>

namespace quil {

// A provider card inside a home row's strip: logo, rating, name and branch count. Loaded from its
// layout file as a placeholder (skeleton, no touches) until the screen fills it; the presenter's
// texts are shown as given.
class ProviderCardCell : public UICollectionViewCell {
public:
    // `avatar` names the host image shown when a logo cannot be loaded.
    explicit ProviderCardCell(std::string avatar);

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    virtual void hideSkeletonView();

    void setRate(const std::string& with);
    // Loads the asset at `with` into the logo, the avatar image when that fails.
    void setImage(const std::string& with);
    void setProviderName(const std::string& with);

    // Cards fit their content: the proposed origin and width, the height rounded up to a whole point.
    UICollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const UICollectionViewLayoutAttributes& layoutAttributes) override;

    const std::string& avatarName() const { return avatar_; }

    std::weak_ptr<UIImageView> itemImg;
    std::weak_ptr<UILabel> itemRate;
    std::weak_ptr<UILabel> itemProviderName;
    std::weak_ptr<UILabel> branchesLbl;

private:
    std::string avatar_;
};

}  // namespace quil
