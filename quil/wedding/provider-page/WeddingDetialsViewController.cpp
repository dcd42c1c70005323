#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include "quil/ui/ImageShowing.h"
#include "quil/ui/SlideshowImageSources.h"
#include "quil/ui/ToolkitClasses.h"
#include "quil/ui/provider-page/ProviderPageTabs.h"
#include "quil/wedding/branches-tab/WeddingBranchesViewController.h"
#include "quil/wedding/contact-tab/WeddingContactUsViewController.h"
#include "quil/wedding/services-tab/WeddingServiceViewController.h"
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

}  // namespace

WeddingDetialsViewController::WeddingDetialsViewController()
    : UIViewController("WeddingDetialsViewController", frameworkBundle()) {
    ToolkitClasses::registerAll();
    ReadMoreTextView::registerWithLoader();
    declareOutlet("tabSegment", tabSegment);
    declareOutlet("serviceContainerView", serviceContainerView);
    declareOutlet("connectContainerView", connectContainerView);
    declareOutlet("branchContainerView", branchContainerView);
    declareOutlet("imageSliderView", imageSliderView);
    declareOutlet("nameLabel", nameLabel);
    declareOutlet("avatarImage", avatarImage);
    declareOutlet("branchLabel", branchLabel);
    declareOutlet("rateCount", rateCount);
    declareOutlet("descText", descText);
    declareAction("segmentTabChanged", [this](const std::shared_ptr<UIView>& sender) {
        if (auto control = std::dynamic_pointer_cast<UISegmentedControl>(sender)) segmentTabChanged(*control);
    });
    declareAction("didTap", [this](const std::shared_ptr<UIView>&) { didTap(); });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<WeddingDetialsViewController> WeddingDetialsViewController::fromCoder() { fatalInitCoder(); }

void WeddingDetialsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    initSetup();
    if (presenter) presenter->viewDidLoad();
}

int WeddingDetialsViewController::underlinePlace(int segment, const std::string& language) {
    return ProviderPageTabs::underlinePlace(segment, lastTab, language);
}

void WeddingDetialsViewController::initSetup() {
    initSegment();
    showSkelton();
}

void WeddingDetialsViewController::initSegment() {
    if (auto control = tabSegment.lock()) ProviderPageTabs::setUp(*control, tabTitleKeys);
}

void WeddingDetialsViewController::showSkelton() {
    ProviderPageHeader::showSkeleton({imageSliderView.lock(), avatarImage.lock(), nameLabel.lock(), branchLabel.lock(),
                                      descText.lock(), rateCount.lock()});
}

void WeddingDetialsViewController::hideSkeleton() {
    ProviderPageHeader::hideSkeleton({imageSliderView.lock(), avatarImage.lock(), nameLabel.lock(), branchLabel.lock(),
                                      rateCount.lock(), descText.lock()});
}

void WeddingDetialsViewController::didTap() {
    if (auto slideshow = imageSliderView.lock()) slideshow->presentFullScreenController(*this);
}

void WeddingDetialsViewController::segmentTabChanged(UISegmentedControl& sender) {
    const int segment = sender.selectedSegmentIndex();
    if (auto control = tabSegment.lock()) ProviderPageTabs::moveUnderline(*control, segment, lastTab + 1);
    switch (segment) {
        case 0: showFirstSeg(); break;
        case 1: showSecondSeg(); break;
        case 2: showThirdSeg(); break;
        default: break;
    }
}

void WeddingDetialsViewController::embed(const std::shared_ptr<UIViewController>& tab,
                                         const std::weak_ptr<UIView>& container) {
    ProviderPageTabs::embed(*this, tab, {&serviceContainerView, &branchContainerView, &connectContainerView}, container);
}

void WeddingDetialsViewController::showFirstSeg() {
    auto tab = std::make_shared<WeddingServiceViewController>();
    tab->branches = branches_;
    tab->packagesCVData = weddingPackages_;
    tab->providerId = providerId;
    tab->providerImg = providerImg;
    tab->providerName = providerName;
    tab->type = type;
    embed(tab, serviceContainerView);
}

void WeddingDetialsViewController::showSecondSeg() {
    auto tab = std::make_shared<WeddingBranchesViewController>();
    tab->branches = branches_;
    embed(tab, branchContainerView);
}

void WeddingDetialsViewController::showThirdSeg() {
    auto tab = std::make_shared<WeddingContactUsViewController>();
    tab->weddingContact = contact;
    embed(tab, connectContainerView);
}

void WeddingDetialsViewController::setRating(std::int64_t rating) {
    if (auto label = rateCount.lock()) label->setText(std::to_string(rating));
}

void WeddingDetialsViewController::setName(const std::string& name) {
    if (auto label = nameLabel.lock()) label->setText(name);
    providerName = name;
}

void WeddingDetialsViewController::setProviderId(const std::string& id) { providerId = id; }

void WeddingDetialsViewController::setImageUrl(const std::string& imageUrl) {
    ImageShowing().showImage(imageUrl, avatarImage.lock(), "defualtAvatar");
    providerImg = imageUrl;
}

void WeddingDetialsViewController::setSliderImages(const std::vector<std::string>& img) {
    // A path that forms no address even percent-encoded is left out; the others keep their order.
    const auto slides = SlideshowImageSources::sources(img);
    sliderImgArr.insert(sliderImgArr.end(), slides.begin(), slides.end());
    if (auto slideshow = imageSliderView.lock()) SlideshowImageSources::show(*slideshow, sliderImgArr, sharedOwner(), "didTap");
}

void WeddingDetialsViewController::setAbout(const std::string& about) {
    if (auto text = descText.lock()) ProviderPageHeader::showAbout(*text, about);
}

void WeddingDetialsViewController::branch(int branch) {
    if (auto label = branchLabel.lock()) label->setText(ProviderPageHeader::branchCountText(branch));
}

void WeddingDetialsViewController::branches(const std::vector<ServiceBranch>& branches) { branches_ = branches; }

void WeddingDetialsViewController::weddingContact(const std::vector<ServiceContacts>& weddingContact) {
    contact = weddingContact;
}

void WeddingDetialsViewController::weddingPackages(const std::vector<WeddingPackages>& package) {
    weddingPackages_ = package;
}

void WeddingDetialsViewController::weddingDetailsType(WeddingDetailsType type) { this->type = type; }

void WeddingDetialsViewController::fetchDataSuccess() { hideSkeleton(); }

void WeddingDetialsViewController::goToFirstFlag() { showFirstSeg(); }

void WeddingDetialsViewController::showError(const CustomError&) {}

}  // namespace quil
