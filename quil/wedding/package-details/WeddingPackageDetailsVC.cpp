/*
 * Shows one wedding package or product. The constructor binds the layout's outlets and the
 * slideshow's tap by name, and the presenter then drives the screen through the view protocol.
 * Every outlet is weak, so each setter locks it and does nothing if that view is gone. The
 * skeleton covers the same five text views that the package data later fills. Images build up in
 * sliderImgArr, and the slideshow is handed the whole list each time.
 */
#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"

#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/ui/SlideshowImageSources.h"
#include "quil/ui/ToolkitClasses.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITextView.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/SDWebImageSource.h"
#include "platform/widgets/SheetViewController.h"
#include "platform/widgets/SkeletonView.h"

#include <array>

namespace quil {

// Each name given below must match its counterpart in the layout file; the "didTap" action sends
// the slideshow's tap to didTap.
WeddingPackageDetailsVC::WeddingPackageDetailsVC() : UIViewController("WeddingPackageDetailsVC", frameworkBundle()) {
    ToolkitClasses::registerAll();
    declareOutlet("scrollView", scrollView);
    declareOutlet("packageImgs", packageImgs);
    declareOutlet("packageTitleLbl", packageTitleLbl);
    declareOutlet("packageDetailsTitleLbl", packageDetailsTitleLbl);
    declareOutlet("price", price);
    declareOutlet("details", details);
    declareOutlet("about", about);
    declareAction("didTap", [this](const std::shared_ptr<UIView>&) { didTap(); });
}

std::shared_ptr<WeddingPackageDetailsVC> WeddingPackageDetailsVC::fromCoder() { fatalInitCoder(); }

void WeddingPackageDetailsVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The scroll view is handed to the sheet before the presenter starts, so the sheet follows it
    // from the first content shown.
    if (auto sheet = sheetViewController(*this)) sheet->handleScrollView(scrollView.lock());
    if (presenter) presenter->viewDidLoad();
}

std::vector<std::shared_ptr<UIView>> WeddingPackageDetailsVC::skeletonViews() const {
    std::vector<std::shared_ptr<UIView>> views;
    // Outlets that are already released are skipped, so the list can hold fewer than five views,
    // and showing or hiding the skeleton touches only the live ones.
    for (std::shared_ptr<UIView> view : std::array<std::shared_ptr<UIView>, 5>{
             price.lock(), about.lock(), details.lock(), packageDetailsTitleLbl.lock(), packageTitleLbl.lock()})
        if (view) views.push_back(std::move(view));
    return views;
}

void WeddingPackageDetailsVC::showError(const CustomError&) {}

void WeddingPackageDetailsVC::initialSetup() {
    const auto alignment =
        L102Language::currentAppleLanguage() == "en" ? NSTextAlignment::left : NSTextAlignment::right;
    // The two views are aligned independently; if one is gone, the other is still set.
    if (auto text = details.lock()) text->setTextAlignment(alignment);
    if (auto label = about.lock()) label->setTextAlignment(alignment);
}

void WeddingPackageDetailsVC::showSkeleton() {
    for (const auto& view : skeletonViews()) showAnimatedSkeleton(*view);
}

void WeddingPackageDetailsVC::hideSkeleton() {
    for (const auto& view : skeletonViews()) quil_platform::hideSkeleton(*view);
}

void WeddingPackageDetailsVC::setImages(const std::vector<std::string>& images) {
    // A path that forms no address even percent-encoded is left out; the others keep their order.
    const auto slides = SlideshowImageSources::sources(images);
    // Slides are appended rather than replaced, so a second call adds its slides after the first
    // call's, and the slideshow gets the combined list.
    sliderImgArr.insert(sliderImgArr.end(), slides.begin(), slides.end());
    if (auto slideshow = packageImgs.lock()) SlideshowImageSources::show(*slideshow, sliderImgArr, sharedOwner(), "didTap");
}

void WeddingPackageDetailsVC::didTap() {
    // Presents the slideshow's full-screen viewer from this screen; nothing happens if the
    // slideshow outlet is gone.
    if (auto slideshow = packageImgs.lock()) slideshow->presentFullScreenController(*this);
}

void WeddingPackageDetailsVC::packageTitle(const std::string& title) {
    if (auto label = packageTitleLbl.lock()) label->setText(title);
}

void WeddingPackageDetailsVC::setPrice(const std::string& price) {
    if (auto label = this->price.lock()) label->setText(price + " " + localized("operation.egp"));
}

void WeddingPackageDetailsVC::setAbout(const std::string& about) {
    if (auto label = this->about.lock()) label->setText(about);
}

// Example: "Cake|Flowers|" becomes "* Cake\n * Flowers\n * ". Each '|' turns into a newline plus "
// * ", so a trailing '|' leaves an empty last bullet and an empty input gives just "* ".
std::string WeddingPackageDetailsVC::bulleted(const std::string& details) {
    std::string text = "* ";
    for (char c : details) {
        if (c == '|')
            text += "\n * ";
        else
            text += c;
    }
    return text;
}

void WeddingPackageDetailsVC::setDetails(const std::string& details) {
    if (auto text = this->details.lock()) text->setText(bulleted(details));
}

void WeddingPackageDetailsVC::setType(WeddingDetailsType type) {
    auto heading = packageDetailsTitleLbl.lock();
    // With the heading label gone, the method returns before any localised text is looked up.
    if (!heading) return;
    // The two checks are separate; a value that matches neither leaves the heading as it is.
    if (type == WeddingDetailsType::Package) heading->setText(localized("wed.cat.package.details"));
    if (type == WeddingDetailsType::Product) heading->setText(localized("wed.cat.product.details"));
}

}  // namespace quil
