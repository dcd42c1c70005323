#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/provider-page/ProviderPageViewProtocol.h"

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIViewController.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quil {

// The screen every vertical's provider page is: a header (logo, name, rating, branch count and an
// about text cut to two lines) over a tab bar whose segments each build a fresh tab into their
// own container. Every choice of a segment builds a new tab from the values the page holds at that
// moment; earlier tabs stay children of the page, under the newer ones. The reply builds the first
// segment's tab whatever segment is selected; a failed load keeps the header's placeholders.
//
// A vertical's page derives from it with its `Description` and the tab each segment builds, and
// keeps its own records, its rating and the rest of its view protocol.
class ProviderPage : public UIViewController, public virtual ProviderPageViewProtocol {
public:
    // What tells one vertical's page from another's.
    struct Description {
        // The layout file, named after the page's class.
        const char* layoutName;
        // The tab titles by segment, the same order in every language.
        std::span<const char* const> tabTitleKeys;
        // The host's image for a logo that cannot be loaded.
        const char* logoPlaceholderName;
        UIColor aboutLinkColor;
    };
    // One per segment, in segment order: builds that segment's tab and embeds it.
    using TabBuilders = std::vector<std::function<void()>>;

    // The page's class, which names its layout file.
    std::string ownerClassName() const override { return nibName(); }

    // The name is shown and kept for the tabs.
    void setName(const std::string& name) override;
    void setProviderId(const std::string& id) override;
    // The logo (the description's placeholder while it loads or when it cannot), kept for the tabs.
    void setImageUrl(const std::string& imageUrl) override;
    void setAbout(const std::string& about) override;
    // The header's placeholders go.
    void fetchDataSuccess() override;
    // Builds the first segment's tab; the tab bar stays as it is.
    void goToFirstFlag() override;
    // Shows nothing: the header keeps its placeholders.
    void showError(const CustomError& error) override;

    // The tab bar, then the header's placeholders.
    virtual void initSetup();
    virtual void showSkelton();
    virtual void hideSkeleton();
    // The tab bar's value-changed action: moves the underline and builds the chosen tab.
    virtual void segmentTabChanged(UISegmentedControl& sender);
    // The underline under the first segment and the localised titles.
    virtual void initSegment();

    std::weak_ptr<UISegmentedControl> tabSegment;
    std::weak_ptr<UIView> serviceContainerView;
    std::weak_ptr<UIView> branchContainerView;
    std::weak_ptr<UIView> connectContainerView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UIImageView> avatarImage;
    std::weak_ptr<UILabel> branchLabel;
    std::weak_ptr<UILabel> rateCount;
    std::weak_ptr<ReadMoreTextView> descText;

    std::string providerName;
    std::string providerImg;
    // The id the reply carried ("" until then).
    std::string providerId;

protected:
    // Loads `description.layoutName` from the framework's bundle; `tabs` in segment order;
    // `moreContainers` are the containers beyond services, branches and contact.
    ProviderPage(const Description& description, TabBuilders tabs,
                 std::initializer_list<std::weak_ptr<UIView>*> moreContainers = {});

    // Shows `container` alone, then puts `tab`'s view in it and adopts `tab`.
    void embed(const std::shared_ptr<UIViewController>& tab, const std::weak_ptr<UIView>& container);
    // "<count> <localised branches>" under the name.
    void showBranchCount(int count);
    // Covers (uncovers) `first`, when there is one, then the header's own views.
    void showHeaderSkeleton(const std::shared_ptr<UIView>& first);
    void hideHeaderSkeleton(const std::shared_ptr<UIView>& first);

private:
    const Description description_;
    const TabBuilders tabs_;
    std::vector<const std::weak_ptr<UIView>*> containers_;
};

}  // namespace quil
