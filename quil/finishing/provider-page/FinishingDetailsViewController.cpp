#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

#include "quil/core/NumberText.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/finishing/provider-page/branches-tab/FinishingBranchesViewController.h"
#include "quil/finishing/provider-page/contact-tab/FinishingContactVC.h"
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/SegmentedControlUnderline.h"
#include "quil/ui/SlideshowImageSources.h"
#include "quil/ui/ToolkitClasses.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SDWebImageSource.h"
#include "platform/widgets/SkeletonView.h"

#include <array>

namespace quil {

namespace {

constexpr int lastTab = 2;
// The one language whose underline places and about text run from the left.
constexpr const char* leftToRightLanguage = "en";
constexpr const char* tapAction = "didTap";

bool isLeftToRight() { return L102Language::currentAppleLanguage() == leftToRightLanguage; }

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
    return language == leftToRightLanguage ? segment : lastTab - segment;
}

void FinishingDetailsViewController::initSetup() {
    initSegment();
    showSkelton();
}

void FinishingDetailsViewController::initSegment() {
    auto control = tabSegment.lock();
    if (!control) return;
    addUnderlineForSelectedSegment(*control, underlinePlace(0, L102Language::currentAppleLanguage()));
    for (int segment = 0; segment <= lastTab; ++segment) control->setTitle(localized(tabTitleKeys[segment]), segment);
}

void FinishingDetailsViewController::showSkelton() {
    for (std::shared_ptr<UIView> view : std::array<std::shared_ptr<UIView>, 5>{
             avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), descText.lock(), rateCount.lock()})
        if (view) showAnimatedSkeleton(*view);
}

void FinishingDetailsViewController::hideSkeleton() {
    for (std::shared_ptr<UIView> view : std::array<std::shared_ptr<UIView>, 5>{
             avatarImage.lock(), nameLabel.lock(), branchLabel.lock(), rateCount.lock(), descText.lock()})
        if (view) quil_platform::hideSkeleton(*view);
}

void FinishingDetailsViewController::segmentTabChanged(UISegmentedControl& sender) {
    const int segment = sender.selectedSegmentIndex();
    if (auto control = tabSegment.lock())
        changeUnderlinePosition(*control, underlinePlace(segment, L102Language::currentAppleLanguage()));
    switch (segment) {
        case 0: showFirstSeg(); break;
        case 1: showSecondSeg(); break;
        case 2: showThirdSeg(); break;
        default: break;
    }
}

void FinishingDetailsViewController::embed(const std::shared_ptr<UIViewController>& tab,
                                           const std::weak_ptr<UIView>& container) {
    for (const auto* each : {&serviceContainerView, &branchContainerView, &connectContainerView})
        if (auto view = each->lock()) view->setHidden(each != &container);
    auto shown = container.lock();
    if (!shown) return;
    // The tab's view loads here, after its inputs were set.
    const auto& tabView = tab->view();
    tabView->setFrame(shown->bounds());
    shown->addSubview(tabView);
    addChild(tab);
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

void FinishingDetailsViewController::finishingContacts(const std::vector<ServiceContacts>& finishingContacts) {
    finishingContacts_ = finishingContacts;
}

void FinishingDetailsViewController::FinishingBranches(const std::vector<ServiceBranch>& finishingBranches) {
    finishingBranch = finishingBranches;
}

void FinishingDetailsViewController::fetchDataSuccess() { hideSkeleton(); }

void FinishingDetailsViewController::goToFirstFlag() { showFirstSeg(); }

void FinishingDetailsViewController::numBranch(int num) {
    if (auto label = branchLabel.lock()) label->setText(std::to_string(num) + " " + localized("car.branches"));
}

void FinishingDetailsViewController::showImages(const std::optional<std::vector<std::string>>& sliderimages) {
    if (sliderimages)
        for (auto& source : SlideshowImageSources::sources(*sliderimages)) sliderImgArr.push_back(std::move(source));
    auto slider = imageSliderView.lock();
    if (!slider) return;
    slider->setImageInputs(std::vector<std::shared_ptr<InputSource>>(sliderImgArr.begin(), sliderImgArr.end()));
    slider->setContentScaleMode(UIViewContentMode::scaleAspectFill);
    slider->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>(sharedOwner(), tapAction));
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
