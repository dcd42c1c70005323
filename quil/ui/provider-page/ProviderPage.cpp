/*
 * Runs the shared provider page. The constructor binds the header and tab-bar outlets, wires the
 * segmented control's action, and collects the container views that embedding shows and hides: the
 * three fixed ones, then the vertical's extras. `initSetup` titles the tab bar and covers the
 * header with skeletons. The header setters fill views as the presenter calls them and keep the
 * name, id and image path in fields the tabs read. `fetchDataSuccess` uncovers the header.
 * Choosing a segment moves the underline and runs that segment's builder, while `goToFirstFlag`
 * runs the first builder directly.
 */
#include "quil/ui/provider-page/ProviderPage.h"

#include "quil/core/ElementAt.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/provider-page/ProviderPageHeader.h"
#include "quil/ui/provider-page/ProviderPageTabs.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/widgets/ReadMoreTextView.h"

namespace quil {

ProviderPage::ProviderPage(const Description& description, TabBuilders tabs,
                           std::initializer_list<std::weak_ptr<UIView>*> moreContainers)
    : UIViewController(description.layoutName, frameworkBundle()),
      description_(description),
      tabs_(std::move(tabs)),
      containers_{&serviceContainerView, &branchContainerView, &connectContainerView} {
    ReadMoreTextView::registerWithLoader();
    declareOutlet("tabSegment", tabSegment);
    declareOutlet("serviceContainerView", serviceContainerView);
    declareOutlet("branchContainerView", branchContainerView);
    declareOutlet("connectContainerView", connectContainerView);
    declareOutlet("nameLabel", nameLabel);
    declareOutlet("avatarImage", avatarImage);
    declareOutlet("branchLabel", branchLabel);
    declareOutlet("rateCount", rateCount);
    declareOutlet("descText", descText);
    // Extra containers follow the fixed three, so embedding hides them as well.
    containers_.insert(containers_.end(), moreContainers.begin(), moreContainers.end());
    declareAction("segmentTabChanged", [this](const std::shared_ptr<UIView>& sender) {
        // A sender that is not a segmented control is ignored.
        if (auto control = std::dynamic_pointer_cast<UISegmentedControl>(sender)) segmentTabChanged(*control);
    });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

void ProviderPage::initSetup() {
    initSegment();
    showSkelton();
}

void ProviderPage::initSegment() {
    if (auto control = tabSegment.lock()) ProviderPageTabs::setUp(*control, description_.tabTitleKeys);
}

// Passes no extra view, so only the header's own views are covered.
void ProviderPage::showSkelton() { showHeaderSkeleton(nullptr); }

void ProviderPage::hideSkeleton() { hideHeaderSkeleton(nullptr); }

void ProviderPage::showHeaderSkeleton(const std::shared_ptr<UIView>& first) {
    // `first` is covered before the header views, and a null `first` is skipped by the header
    // helper.
    ProviderPageHeader::showSkeleton(
        {first, avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), descText.lock(), rateCount.lock()});
}

void ProviderPage::hideHeaderSkeleton(const std::shared_ptr<UIView>& first) {
    ProviderPageHeader::hideSkeleton(
        {first, avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), rateCount.lock(), descText.lock()});
}

void ProviderPage::segmentTabChanged(UISegmentedControl& sender) {
    const int segment = sender.selectedSegmentIndex();
    if (auto control = tabSegment.lock())
        ProviderPageTabs::moveUnderline(*control, segment, static_cast<int>(description_.tabTitleKeys.size()));
    // The underline is placed using the title count, but the build uses the builder list. A
    // segment past the last builder moves the underline and builds nothing.
    if (const auto* buildTab = elementAt(tabs_, segment)) (*buildTab)();
}

void ProviderPage::embed(const std::shared_ptr<UIViewController>& tab, const std::weak_ptr<UIView>& container) {
    ProviderPageTabs::embed(*this, tab, containers_, container);
}

void ProviderPage::setName(const std::string& name) {
    if (auto label = nameLabel.lock()) label->setText(name);
    // The name is kept even when the label is gone, so later tabs can still read it.
    providerName = name;
}

void ProviderPage::setProviderId(const std::string& id) { providerId = id; }

void ProviderPage::setImageUrl(const std::string& imageUrl) {
    // The path is stored whether or not the avatar view is still there.
    ImageShowing().showImage(imageUrl, avatarImage.lock(), description_.logoPlaceholderName);
    providerImg = imageUrl;
}

void ProviderPage::setAbout(const std::string& about) {
    if (auto text = descText.lock()) ProviderPageHeader::showAbout(*text, about, description_.aboutLinkColor);
}

void ProviderPage::showBranchCount(int count) {
    // For example, a count of 3 reads "3 " followed by the localized branches text.
    if (auto label = branchLabel.lock()) label->setText(ProviderPageHeader::branchCountText(count));
}

void ProviderPage::fetchDataSuccess() { hideSkeleton(); }

void ProviderPage::goToFirstFlag() {
    // With no builders this does nothing. The segment selection and the underline are left
    // unchanged either way.
    if (!tabs_.empty()) tabs_.front()();
}

void ProviderPage::showError(const CustomError&) {}

}  // namespace quil
