#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/finishing/provider-page/FinishingDetailsPresenterProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsViewProtocol.h"

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {
class ImageSlideshow;
class ReadMoreTextView;
class SDWebImageSource;
class UIImageView;
class UILabel;
class UISegmentedControl;
class UIView;
}  // namespace quil_platform

namespace quil {

// A finishing provider's page: logo, name, rating, branch count, an about text cut to two lines
// and a slideshow of the provider's images over three tabs (services with the packages, products
// or cost and the instalment calculator; branches; contacts), each a child screen in its own
// container. Created without arguments, configured with the provider's id by
// FinishingDetailsConfigurator, then pushed; its view asks for the details once.
//
// Every choice of a segment builds a fresh tab from the values the page holds at that moment;
// earlier tabs stay children of the page, under the newer ones. The reply builds the services tab
// whatever segment is selected. A failed load keeps the header's placeholders.
class FinishingDetailsViewController : public UIViewController, public FinishingDetailsViewProtocol {
public:
    // Tab titles by segment; the order is the same in every language.
    static constexpr const char* tabTitleKeys[] = {"car.service.title", "car.branches", "edu.cat.Contact.tab"};
    static constexpr int collapsedAboutLines = 2;
    // The about text's read-more and read-less links.
    static constexpr UIColor aboutLinkColor = UIColor(0.25435781, 0.71777219, 0.72042340, 1);
    // The host's image for a logo that cannot be loaded.
    static constexpr const char* logoPlaceholderName = "finishingAvatar";

    FinishingDetailsViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingDetailsViewController> fromCoder();

    std::string ownerClassName() const override { return "FinishingDetailsViewController"; }

    // The presenter sets the page up (tab bar, placeholders) and sends the details request.
    void viewDidLoad() override;

    // The provider the page was configured for ("" before the configurator ran).
    std::string providerId() const;

    void setRating(double rating) override;
    void setName(const std::string& name) override;
    void setProviderId(const std::string& id) override;
    void setImageUrl(const std::string& imageUrl) override;
    void setAbout(const std::string& about) override;
    void finishingContacts(const std::vector<ServiceContacts>& finishingContacts) override;
    void FinishingBranches(const std::vector<ServiceBranch>& finishingBranches) override;
    void fetchDataSuccess() override;
    void goToFirstFlag() override;
    void numBranch(int num) override;
    void showImages(const std::optional<std::vector<std::string>>& sliderimages) override;
    void finishingPackages(const std::vector<FinishingPackages>& finishingPackages) override;
    void providerType(std::int64_t providerType) override;
    void ShowtotalProviderCost(double totalProviderCost) override;
    // Shows nothing: the header keeps its placeholders.
    void showError(const CustomError& error) override;
    void initSetup() override;

    virtual void showSkelton();
    virtual void hideSkeleton();
    // The tab bar's value-changed action: moves the underline and builds the chosen tab.
    virtual void segmentTabChanged(UISegmentedControl& sender);
    virtual void initSegment();
    // A tap on the slideshow: shows its images full screen.
    void didTap();
    // Services, branches, contacts: segments 0, 1 and 2.
    virtual void showFirstSeg();
    virtual void showSecondSeg();
    virtual void showThirdSeg();

    // Where the underline sits for a segment, in segment widths from the left edge: the segment
    // itself in English, mirrored in every other language.
    static int underlinePlace(int segment, const std::string& language);

    std::weak_ptr<UISegmentedControl> tabSegment;
    std::weak_ptr<UIView> serviceContainerView;
    std::weak_ptr<UIView> branchContainerView;
    std::weak_ptr<UIView> connectContainerView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UIImageView> avatarImage;
    std::weak_ptr<UILabel> branchLabel;
    std::weak_ptr<UILabel> rateCount;
    std::weak_ptr<ReadMoreTextView> descText;
    std::weak_ptr<ImageSlideshow> imageSliderView;

    // What the tabs are built from, as the reply left them (absent before it).
    std::optional<std::vector<ServiceBranch>> finishingBranch;
    std::optional<std::vector<ServiceContacts>> finishingContacts_;
    std::string providerName;
    std::string providerImg;
    // The id the reply carried ("" until then); nothing reads it.
    std::string providerId_;
    // The slideshow's sources, in reply order; a path that forms no address even encoded is left out.
    std::vector<std::shared_ptr<SDWebImageSource>> sliderImgArr;
    // The page owns its module.
    std::shared_ptr<FinishingDetailsPresenterProtocol> presenter;
    std::optional<std::vector<FinishingPackages>> packagesData;
    std::optional<double> totalProviderCost;
    std::optional<std::int64_t> providerType_;

private:
    // Shows `container` alone, then puts `tab`'s view in it and adopts `tab`.
    void embed(const std::shared_ptr<UIViewController>& tab, const std::weak_ptr<UIView>& container);
};

}  // namespace quil
