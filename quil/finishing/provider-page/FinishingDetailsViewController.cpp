#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

#include "quil/core/NumberText.h"
#include "quil/finishing/provider-page/branches-tab/FinishingBranchesViewController.h"
#include "quil/finishing/provider-page/contact-tab/FinishingContactVC.h"
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/SlideshowImageSources.h"
#include "quil/ui/ToolkitClasses.h"
#include "quil/ui/provider-page/ProviderPageHeader.h"
#include "quil/ui/provider-page/ProviderPageTabs.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SDWebImageSource.h"

namespace quil {

namespace {

constexpr int lastTab = 2;
constexpr const char* tapAction = "didTap";

}  // namespace

FinishingDetailsViewController::FinishingDetailsViewController()
    : UIViewController("FinishingDetailsViewController", frameworkBundle()) {
    ToolkitClasses::registerAll();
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
    declareOutlet("imageSliderView", imageSliderView);
    declareAction("segmentTabChanged", [this](const std::shared_ptr<UIView>& sender) {
        if (auto control = std::dynamic_pointer_cast<UISegmentedControl>(sender)) segmentTabChanged(*control);
    });
    declareAction(tapAction, [this](const std::shared_ptr<UIView>&) { didTap(); });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<FinishingDetailsViewController> FinishingDetailsViewController::fromCoder() { fatalInitCoder(); }

void FinishingDetailsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (presenter) presenter->viewDidLoad();
}

std::string FinishingDetailsViewController::providerId() const { return presenter ? presenter->getID() : ""; }

int FinishingDetailsViewController::underlinePlace(int segment, const std::string& language) {
    return ProviderPageTabs::underlinePlace(segment, lastTab, language);
}

void FinishingDetailsViewController::initSetup() {
    initSegment();
    showSkelton();
}

void FinishingDetailsViewController::initSegment() {
    if (auto control = tabSegment.lock()) ProviderPageTabs::setUp(*control, tabTitleKeys);
}

void FinishingDetailsViewController::showSkelton() {
    ProviderPageHeader::showSkeleton(
        {avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), descText.lock(), rateCount.lock()});
}

void FinishingDetailsViewController::hideSkeleton() {
    ProviderPageHeader::hideSkeleton(
        {avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), rateCount.lock(), descText.lock()});
}

void FinishingDetailsViewController::segmentTabChanged(UISegmentedControl& sender) {
    const int segment = sender.selectedSegmentIndex();
    if (auto control = tabSegment.lock()) ProviderPageTabs::moveUnderline(*control, segment, lastTab + 1);
    switch (segment) {
        case 0: showFirstSeg(); break;
        case 1: showSecondSeg(); break;
        case 2: showThirdSeg(); break;
        default: break;
    }
}

void FinishingDetailsViewController::embed(const std::shared_ptr<UIViewController>& tab,
                                           const std::weak_ptr<UIView>& container) {
    ProviderPageTabs::embed(*this, tab, {&serviceContainerView, &branchContainerView, &connectContainerView}, container);
}

void FinishingDetailsViewController::showFirstSeg() {
    auto tab = std::make_shared<FinishingServicesViewController>();
    tab->finishId = providerId();
    tab->packagesCVData = packagesData;
    tab->name = providerName;
    tab->providerType = providerType_;
    tab->logoUrl = providerImg;
    tab->totalProviderCost = totalProviderCost;
    embed(tab, serviceContainerView);
}

void FinishingDetailsViewController::showSecondSeg() {
    auto tab = std::make_shared<FinishingBranchesViewController>();
    tab->branches = finishingBranch;
    embed(tab, branchContainerView);
}

void FinishingDetailsViewController::showThirdSeg() {
    auto tab = std::make_shared<FinishingContactVC>();
    tab->finishingContacts = finishingContacts_;
    embed(tab, connectContainerView);
}

void FinishingDetailsViewController::setRating(double rating) {
    if (auto label = rateCount.lock()) label->setText(NumberText::plainDecimal(rating));
}

void FinishingDetailsViewController::setName(const std::string& name) {
    if (auto label = nameLabel.lock()) label->setText(name);
    providerName = name;
}

void FinishingDetailsViewController::setProviderId(const std::string& id) { providerId_ = id; }

void FinishingDetailsViewController::setImageUrl(const std::string& imageUrl) {
    ImageShowing().showImage(imageUrl, avatarImage.lock(), logoPlaceholderName);
    providerImg = imageUrl;
}

void FinishingDetailsViewController::setAbout(const std::string& about) {
    if (auto text = descText.lock()) ProviderPageHeader::showAbout(*text, about, aboutLinkColor);
}

void FinishingDetailsViewController::finishingContacts(const std::vector<ServiceContacts>& finishingContacts) {
    finishingContacts_ = finishingContacts;
}

void FinishingDetailsViewController::FinishingBranches(const std::vector<ServiceBranch>& finishingBranches) {
    finishingBranch = finishingBranches;
}

void FinishingDetailsViewController::fetchDataSuccess() { hideSkeleton(); }

void FinishingDetailsViewController::goToFirstFlag() { showFirstSeg(); }

void FinishingDetailsViewController::numBranch(int num) {
    if (auto label = branchLabel.lock()) label->setText(ProviderPageHeader::branchCountText(num));
}

void FinishingDetailsViewController::showImages(const std::optional<std::vector<std::string>>& sliderimages) {
    if (sliderimages)
        for (auto& source : SlideshowImageSources::sources(*sliderimages)) sliderImgArr.push_back(std::move(source));
    if (auto slider = imageSliderView.lock()) SlideshowImageSources::show(*slider, sliderImgArr, sharedOwner(), tapAction);
}

void FinishingDetailsViewController::didTap() {
    if (auto slider = imageSliderView.lock()) slider->presentFullScreenController(*this);
}

void FinishingDetailsViewController::finishingPackages(const std::vector<FinishingPackages>& finishingPackages) {
    packagesData = finishingPackages;
}

void FinishingDetailsViewController::providerType(std::int64_t providerType) { providerType_ = providerType; }

void FinishingDetailsViewController::ShowtotalProviderCost(double totalProviderCost) {
    this->totalProviderCost = totalProviderCost;
}

void FinishingDetailsViewController::showError(const CustomError&) {}

}  // namespace quil
