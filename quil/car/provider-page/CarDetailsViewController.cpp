#include "quil/car/provider-page/CarDetailsViewController.h"

#include "quil/car/branches-tab/CarBranchesViewController.h"
#include "quil/car/brands-tab/CarBrandsViewController.h"
#include "quil/car/contact-tab/CarContactVC.h"
#include "quil/car/services-tab/CarServicesViewController.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/SegmentedControlUnderline.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/widgets/CosmosView.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SkeletonView.h"

#include <array>

namespace quil {

namespace {

constexpr int lastTab = 3;
// The one language whose underline places and about text run from the left.
constexpr const char* leftToRightLanguage = "en";

bool isLeftToRight() { return L102Language::currentAppleLanguage() == leftToRightLanguage; }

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
    return language == leftToRightLanguage ? segment : lastTab - segment;
}

void CarDetailsViewController::initSetup() { initSegment(); }

void CarDetailsViewController::initSegment() {
    auto control = tabSegment.lock();
    if (!control) return;
    addUnderlineForSelectedSegment(*control, underlinePlace(0, L102Language::currentAppleLanguage()));
    for (int segment = 0; segment <= lastTab; ++segment)
        control->setTitle(localized(tabTitleKeys[segment]), segment);
}

std::vector<std::shared_ptr<UIView>> CarDetailsViewController::headerViews() const {
    std::vector<std::shared_ptr<UIView>> views;
    for (std::shared_ptr<UIView> view : std::array<std::shared_ptr<UIView>, 6>{
             ratingView.lock(), avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), descText.lock(),
             rateCount.lock()})
        if (view) views.push_back(std::move(view));
    return views;
}

void CarDetailsViewController::showSkelton() {
    for (const auto& view : headerViews()) showAnimatedSkeleton(*view);
}

void CarDetailsViewController::hideSkeleton() {
    // The stars are for display only.
    if (auto stars = ratingView.lock()) {
        quil_platform::hideSkeleton(*stars);
        stars->setUserInteractionEnabled(false);
    }
    for (std::shared_ptr<UIView> view : std::array<std::shared_ptr<UIView>, 5>{
             avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), rateCount.lock(), descText.lock()})
        if (view) quil_platform::hideSkeleton(*view);
}

void CarDetailsViewController::segmentTabChanged(UISegmentedControl& sender) {
    const int segment = sender.selectedSegmentIndex();
    if (auto control = tabSegment.lock())
        changeUnderlinePosition(*control, underlinePlace(segment, L102Language::currentAppleLanguage()));
    switch (segment) {
        case 0: showFIrstSeg(); break;
        case 1: showSecondSeg(); break;
        case 2: showFourSeg(); break;
        case 3: showThirdSeg(); break;
        default: break;
    }
}

void CarDetailsViewController::embed(const std::shared_ptr<UIViewController>& tab, const std::weak_ptr<UIView>& container) {
    for (const auto* each : {&serviceContainerView, &brandContainerView, &connectContainerView, &branchContainerView})
        if (auto view = each->lock()) view->setHidden(each != &container);
    auto shown = container.lock();
    if (!shown) return;
    // The tab's view loads here, after its inputs were set.
    const auto& tabView = tab->view();
    tabView->setFrame(shown->bounds());
    shown->addSubview(tabView);
    addChild(tab);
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
    auto text = descText.lock();
    if (!text) return;
    text->setShouldTrim(true);
    text->setMaximumNumberOfLines(collapsedAboutLines);
    const auto link = [](const char* key) {
        return ReadMoreTextView::AttributedText{localized(key), aboutLinkColor, 1};
    };
    text->setAttributedReadMoreText(link("op.details.Read.more"));
    text->setAttributedReadLessText(link("op.details.Read.less"));
    text->setTextAlignment(isLeftToRight() ? NSTextAlignment::left : NSTextAlignment::right);
    text->setText(about);
}

void CarDetailsViewController::carContact(const std::vector<ServiceContacts>& contact) { carContact_ = contact; }

void CarDetailsViewController::carBrand(const std::vector<BrandType>& carBrand) { brandType = carBrand; }

void CarDetailsViewController::carBranches(const std::vector<ServiceBranch>& carBranches) { CarBranch = carBranches; }

void CarDetailsViewController::fetchDataSuccess() { hideSkeleton(); }

void CarDetailsViewController::goToFirstFlag() { showFIrstSeg(); }

void CarDetailsViewController::getServices(const std::vector<std::string>& services) { this->services = services; }

void CarDetailsViewController::numBranch(int num) {
    if (auto label = branchLabel.lock()) label->setText(std::to_string(num) + " " + localized("car.branches"));
}

void CarDetailsViewController::showError(const CustomError&) {}

}  // namespace quil
