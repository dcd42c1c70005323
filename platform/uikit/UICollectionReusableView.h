#pragma once

#include "platform/uikit/NibOwner.h"
#include "platform/uikit/UICollectionViewLayoutAttributes.h"
#include "platform/uikit/UIView.h"

#include <memory>
#include <string>

namespace quil_platform {

// A view a collection view reuses: the base of cells and of supplementary views (section headers
// and footers). Views loaded from a layout file are their own owners: their subviews' outlets
// bind to them. A reused view keeps its state.
class UICollectionReusableView : public UIView, public NibOwner {
public:
    UICollectionReusableView();
    explicit UICollectionReusableView(CGRect frame);

    std::string className() const override { return "UICollectionReusableView"; }
    std::string ownerClassName() const override { return className(); }
    std::shared_ptr<NibOwner> sharedOwner() override;

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Set by the collection view on a view it makes for an identifier.
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }

    // Called by the collection view before it hands out this view again.
    virtual void prepareForReuse() {}
    // The attributes the view would like; the collection view does not size views by their
    // content, so this is a hook for the views' own use. The base returns them unchanged.
    virtual UICollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const UICollectionViewLayoutAttributes& layoutAttributes);

    // Keys: "reuseIdentifier" and the view's.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

    static void registerWithLoader();

private:
    std::string reuseIdentifier_;
};

}  // namespace quil_platform
