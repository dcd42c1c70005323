/*
 * Builds the car provider page on top of ProviderPage. When the view loads, the page sets up its
 * tab bar, shows loading placeholders and asks the presenter for the details. The presenter's
 * calls store the services, brands, branches and contacts. Choosing a segment builds a new tab
 * from the stored values and embeds it in that segment's container.
 */
#include "quil/car/provider-page/CarDetailsViewController.h"

#include "quil/car/branches-tab/CarBranchesViewController.h"
#include "quil/car/brands-tab/CarBrandsViewController.h"
#include "quil/car/contact-tab/CarContactVC.h"
#include "quil/car/services-tab/CarServicesViewController.h"

#include "platform/uikit/UILabel.h"
#include "platform/widgets/CosmosView.h"
#include "platform/widgets/SkeletonView.h"

namespace quil {

// The actions follow segment order. Segment 0 is services, 1 is brands, 2 is branches
// (showFourSeg) and 3 is contacts (showThirdSeg), which matches the order of tabTitleKeys.
CarDetailsViewController::CarDetailsViewController()
    : ProviderPage({"CarDetailsViewController", tabTitleKeys, "carAvatar", aboutLinkColor},
                   {[this] { showFIrstSeg(); }, [this] { showSecondSeg(); }, [this] { showFourSeg(); },
                    [this] { showThirdSeg(); }},
                   {&brandContainerView}) {
    // The star view class is registered here, in the constructor, so it is registered before the
    // layout is loaded.
    CosmosView::registerWithLoader();
    declareOutlet("brandContainerView", brandContainerView);
    declareOutlet("ratingView", ratingView);
}

// fatalInitCoder never returns, so no value is ever produced.
std::shared_ptr<CarDetailsViewController> CarDetailsViewController::fromCoder() { fatalInitCoder(); }

// The placeholders are shown before the request is sent. If no presenter was configured, nothing
// is requested and the placeholders stay.
void CarDetailsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    initSetup();
    showSkelton();
    if (presenter) presenter->viewDidLoad();
}

void CarDetailsViewController::initSetup() { initSegment(); }

// If the star outlet has already gone, lock() gives null and that null is what gets passed on.
void CarDetailsViewController::showSkelton() { showHeaderSkeleton(ratingView.lock()); }

void CarDetailsViewController::hideSkeleton() {
    if (auto stars = ratingView.lock()) {
        quil_platform::hideSkeleton(*stars);
        stars->setUserInteractionEnabled(false);
    }
    // nullptr is passed because the stars were already handled above.
    hideHeaderSkeleton(nullptr);
}

// Each selection builds a fresh tab. If there is no presenter, the tab's car id is "".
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
    // The value is copied at the moment the tab is built, so a reply that arrives later does not
    // reach a tab already shown.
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

// One value feeds both views: a rating of 4 gives 4 stars and the text "4".
void CarDetailsViewController::setRating(std::int64_t rating) {
    if (auto stars = ratingView.lock()) stars->setRating(static_cast<double>(rating));
    if (auto label = rateCount.lock()) label->setText(std::to_string(rating));
}

// Before a reply these stored values are absent. After a reply they always hold a list, which may
// be empty.
void CarDetailsViewController::carContact(const std::vector<ServiceContacts>& contact) { carContact_ = contact; }

void CarDetailsViewController::carBrand(const std::vector<BrandType>& carBrand) { brandType = carBrand; }

void CarDetailsViewController::carBranches(const std::vector<ServiceBranch>& carBranches) { CarBranch = carBranches; }

void CarDetailsViewController::getServices(const std::vector<std::string>& services) { this->services = services; }

// The count is passed straight to the header's branch count.
void CarDetailsViewController::numBranch(int num) { showBranchCount(num); }

}  // namespace quil
