/*
 * Implements the finishing provider page. The presenter's calls either store the reply's lists,
 * type and cost on the page or show them in the header. Each tab choice builds a fresh tab screen
 * from those stored values and embeds it in that tab's container.
 */
#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

#include "quil/core/NumberText.h"
#include "quil/finishing/provider-page/branches-tab/FinishingBranchesViewController.h"
#include "quil/finishing/provider-page/contact-tab/FinishingContactVC.h"
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"

#include "platform/uikit/UILabel.h"

namespace quil {

// The three callbacks follow the order of tabTitleKeys, so segment 0 opens services, 1 branches
// and 2 contacts; reordering one list without the other mismatches titles and tabs.
FinishingDetailsViewController::FinishingDetailsViewController()
    : SlideshowProviderPage({"FinishingDetailsViewController", tabTitleKeys, logoPlaceholderName, aboutLinkColor},
                            {[this] { showFirstSeg(); }, [this] { showSecondSeg(); }, [this] { showThirdSeg(); }}) {}

std::shared_ptr<FinishingDetailsViewController> FinishingDetailsViewController::fromCoder() { fatalInitCoder(); }

void FinishingDetailsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Without a configured presenter the page still loads, but it sends no request and stays on
    // its placeholders.
    if (presenter) presenter->viewDidLoad();
}

std::string FinishingDetailsViewController::configuredProviderId() const {
    return presenter ? presenter->getID() : "";
}

void FinishingDetailsViewController::initSetup() { ProviderPage::initSetup(); }

void FinishingDetailsViewController::showFirstSeg() {
    // A new tab is built on every choice, so it sees only what the reply has stored so far; a tab
    // opened before the reply gets absent lists, type and cost.
    auto tab = std::make_shared<FinishingServicesViewController>();
    tab->finishId = configuredProviderId();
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
    // The label is held weakly; if it is gone, the rating is dropped.
    if (auto label = rateCount.lock()) label->setText(NumberText::plainDecimal(rating));
}

void FinishingDetailsViewController::finishingContacts(const std::vector<ServiceContacts>& finishingContacts) {
    finishingContacts_ = finishingContacts;
}

void FinishingDetailsViewController::FinishingBranches(const std::vector<ServiceBranch>& finishingBranches) {
    finishingBranch = finishingBranches;
}

void FinishingDetailsViewController::numBranch(int num) { showBranchCount(num); }

void FinishingDetailsViewController::showImages(const std::optional<std::vector<std::string>>& sliderimages) {
    // No list and an empty list both give an empty slideshow.
    showSlides(sliderimages.value_or(std::vector<std::string>{}));
}

void FinishingDetailsViewController::finishingPackages(const std::vector<FinishingPackages>& finishingPackages) {
    packagesData = finishingPackages;
}

void FinishingDetailsViewController::providerType(std::int64_t providerType) { providerType_ = providerType; }

void FinishingDetailsViewController::ShowtotalProviderCost(double totalProviderCost) {
    this->totalProviderCost = totalProviderCost;
}

}  // namespace quil
