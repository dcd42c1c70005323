#include "quil/car/provider-page/CarDetailsViewController.h"

#include "quil/car/branches-tab/CarBranchesViewController.h"
#include "quil/car/brands-tab/CarBrandsViewController.h"
#include "quil/car/contact-tab/CarContactVC.h"
#include "quil/car/services-tab/CarServicesViewController.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/provider-page/ProviderPageTabs.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/widgets/CosmosView.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SkeletonView.h"

namespace quil {

namespace {

constexpr int lastTab = 3;

}  // namespace

CarDetailsViewController::CarDetailsViewController()
    : UIViewController("CarDetailsViewController", frameworkBundle()) {
    CosmosView::registerWithLoader();
    ReadMoreTextView::registerWithLoader();
    declareOutlet("tabSegment", tabSegment);
    declareOutlet("serviceContainerView", serviceContainerView);
    declareOutlet("brandContainerView", brandContainerView);
    declareOutlet("connectContainerView", connectContainerView);
    declareOutlet("branchContainerView", branchContainerView);
    declareOutlet("nameLabel", nameLabel);
    declareOutlet("avatarImage", avatarImage);
    declareOutlet("branchLabel", branchLabel);
    declareOutlet("rateCount", rateCount);
    declareOutlet("descText", descText);
    declareOutlet("ratingView", ratingView);
    declareAction("segmentTabChanged", [this](const std::shared_ptr<UIView>& sender) {
        if (auto control = std::dynamic_pointer_cast<UISegmentedControl>(sender)) segmentTabChanged(*control);
    });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<CarDetailsViewController> CarDetailsViewController::fromCoder() { fatalInitCoder(); }

void CarDetailsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    initSetup();
    showSkelton();
    if (presenter) presenter->viewDidLoad();
}

int CarDetailsViewController::underlinePlace(int segment, const std::string& language) {
    return ProviderPageTabs::underlinePlace(segment, lastTab, language);
}

void CarDetailsViewController::initSetup() { initSegment(); }

void CarDetailsViewController::initSegment() {
    if (auto control = tabSegment.lock()) ProviderPageTabs::setUp(*control, tabTitleKeys);
}

void CarDetailsViewController::showSkelton() {
    ProviderPageHeader::showSkeleton({ratingView.lock(), avatarImage.lock(), nameLabel.lock(), branchLabel.lock(),
                                      descText.lock(), rateCount.lock()});
}

void CarDetailsViewController::hideSkeleton() {
    // The stars are for display only.
    if (auto stars = ratingView.lock()) {
        quil_platform::hideSkeleton(*stars);
        stars->setUserInteractionEnabled(false);
    }
    ProviderPageHeader::hideSkeleton(
        {avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), rateCount.lock(), descText.lock()});
}

void CarDetailsViewController::segmentTabChanged(UISegmentedControl& sender) {
    const int segment = sender.selectedSegmentIndex();
    if (auto control = tabSegment.lock()) ProviderPageTabs::moveUnderline(*control, segment, lastTab + 1);
    switch (segment) {
        case 0: showFIrstSeg(); break;
        case 1: showSecondSeg(); break;
        case 2: showFourSeg(); break;
        case 3: showThirdSeg(); break;
        default: break;
    }
}

void CarDetailsViewController::embed(const std::shared_ptr<UIViewController>& tab, const std::weak_ptr<UIView>& container) {
    ProviderPageTabs::embed(*this, tab,
                            {&serviceContainerView, &brandContainerView, &connectContainerView, &branchContainerView},
                            container);
}

void CarDetailsViewController::showFIrstSeg() {
    auto tab = std::make_shared<CarServicesViewController>();
    tab->carId = presenter ? presenter->getID() : "";
    tab->name = providerName;
    tab->logoUrl = providerImg;
    tab->services = services;
    embed(tab, serviceContainerView);
}

void CarDetailsViewController::showSecondSeg() {
    auto tab = std::make_shared<CarBrandsViewController>();
    tab->brandType = brandType;
    embed(tab, brandContainerView);
}

void CarDetailsViewController::showThirdSeg() {
    auto tab = std::make_shared<CarContactVC>();
    tab->carContact = carContact_;
    embed(tab, connectContainerView);
}

void CarDetailsViewController::showFourSeg() {
    auto tab = std::make_shared<CarBranchesViewController>();
    tab->branches = CarBranch;
    embed(tab, branchContainerView);
}

void CarDetailsViewController::setRating(std::int64_t rating) {
    if (auto stars = ratingView.lock()) stars->setRating(static_cast<double>(rating));
    if (auto label = rateCount.lock()) label->setText(std::to_string(rating));
}

void CarDetailsViewController::setName(const std::string& name) {
    if (auto label = nameLabel.lock()) label->setText(name);
    providerName = name;
}

void CarDetailsViewController::setProviderId(const std::string& id) { providerId = id; }

void CarDetailsViewController::setImageUrl(const std::string& imageUrl) {
    ImageShowing().showImage(imageUrl, avatarImage.lock(), "carAvatar");
    providerImg = imageUrl;
}

void CarDetailsViewController::setAbout(const std::string& about) {
    if (auto text = descText.lock()) ProviderPageHeader::showAbout(*text, about);
}

void CarDetailsViewController::carContact(const std::vector<ServiceContacts>& contact) { carContact_ = contact; }

void CarDetailsViewController::carBrand(const std::vector<BrandType>& carBrand) { brandType = carBrand; }

void CarDetailsViewController::carBranches(const std::vector<ServiceBranch>& carBranches) { CarBranch = carBranches; }

void CarDetailsViewController::fetchDataSuccess() { hideSkeleton(); }

void CarDetailsViewController::goToFirstFlag() { showFIrstSeg(); }

void CarDetailsViewController::getServices(const std::vector<std::string>& services) { this->services = services; }

void CarDetailsViewController::numBranch(int num) {
    if (auto label = branchLabel.lock()) label->setText(ProviderPageHeader::branchCountText(num));
}

void CarDetailsViewController::showError(const CustomError&) {}

}  // namespace quil
