/*
 * The wedding provider page. SlideshowProviderPage supplies the header, the slideshow and the tab
 * bar, while this class receives the presenter's calls and stores the lists and the type the tabs
 * need. Each segment callback creates a new tab controller, copies the stored values into it and
 * embeds it in that segment's container.
 */
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include "quil/wedding/branches-tab/WeddingBranchesViewController.h"
#include "quil/wedding/contact-tab/WeddingContactUsViewController.h"
#include "quil/wedding/services-tab/WeddingServiceViewController.h"

#include "platform/uikit/UILabel.h"
#include "platform/widgets/ImageSlideshow.h"

namespace quil {

// The callbacks are in segment order (services, branches, contact) and must stay in step with
// `tabTitleKeys`.
WeddingDetialsViewController::WeddingDetialsViewController()
    : SlideshowProviderPage({"WeddingDetialsViewController", tabTitleKeys, "defualtAvatar", aboutLinkColor},
                            {[this] { showFirstSeg(); }, [this] { showSecondSeg(); }, [this] { showThirdSeg(); }}) {}

std::shared_ptr<WeddingDetialsViewController> WeddingDetialsViewController::fromCoder() { fatalInitCoder(); }

void WeddingDetialsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // initSetup runs before the request so the replies land on a built page. A page that was never
    // configured has no presenter and sends nothing.
    initSetup();
    if (presenter) presenter->viewDidLoad();
}

// If the slider view is already gone, a null pointer is passed on.
void WeddingDetialsViewController::showSkelton() { showHeaderSkeleton(imageSliderView.lock()); }

void WeddingDetialsViewController::hideSkeleton() { hideHeaderSkeleton(imageSliderView.lock()); }

void WeddingDetialsViewController::showFirstSeg() {
    auto tab = std::make_shared<WeddingServiceViewController>();
    // Copies what the presenter last stored. A tab shown before the reply gets absent lists and
    // the default Package type, so it opens in package mode with no packages.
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
    // Shown only while the label exists; for example, a rating of 4 shows "4".
    if (auto label = rateCount.lock()) label->setText(std::to_string(rating));
}

void WeddingDetialsViewController::setSliderImages(const std::vector<std::string>& img) { showSlides(img); }

// The header shows only the count; three branches show 3.
void WeddingDetialsViewController::branch(int branch) { showBranchCount(branch); }

void WeddingDetialsViewController::branches(const std::vector<ServiceBranch>& branches) { branches_ = branches; }

void WeddingDetialsViewController::weddingContact(const std::vector<ServiceContacts>& weddingContact) {
    contact = weddingContact;
}

void WeddingDetialsViewController::weddingPackages(const std::vector<WeddingPackages>& package) {
    // After a reply this list is always present, even when empty, because the presenter passes an
    // empty list for a missing one. A provider without packages therefore opens the services tab
    // in own-budget mode.
    weddingPackages_ = package;
}

void WeddingDetialsViewController::weddingDetailsType(WeddingDetailsType type) { this->type = type; }

}  // namespace quil
