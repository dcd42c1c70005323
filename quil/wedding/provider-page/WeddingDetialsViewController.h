#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/provider-page/ProviderPageHeader.h"
#include "quil/wedding/provider-page/WeddingDetailsViewProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsPresenterProtocol.h"

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIViewController.h"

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

// A wedding provider's page: an image slideshow, logo, name, rating, branch count and an about text
// cut to two lines, over three tabs (services, branches, contact) in containers switched by a
// segmented control. Created without arguments, configured with the provider's id and category by
// WeddingDetialsConfigurator, then pushed; its view asks for the details once.
//
// Every showing of a tab builds a fresh child from the values the page holds at that moment and
// lays it over the earlier ones, which stay children of the page. The reply builds the services
// tab whatever segment is selected.
class WeddingDetialsViewController : public UIViewController, public WeddingDetailsViewProtocol {
public:
    // Tab titles by segment, the same in every language.
    static constexpr const char* tabTitleKeys[] = {"edu.cat.service.tab", "edu.cat.Branches.tab",
                                                   "edu.cat.Contact.tab"};
    static constexpr int collapsedAboutLines = ProviderPageHeader::collapsedAboutLines;
    // The about text's read-more and read-less links.
    static constexpr UIColor aboutLinkColor = ProviderPageHeader::aboutLinkColor;

    WeddingDetialsViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingDetialsViewController> fromCoder();

    std::string ownerClassName() const override { return "WeddingDetialsViewController"; }

    // Tab bar, placeholders, then the details request.
    void viewDidLoad() override;

    void setRating(std::int64_t rating) override;
    void setName(const std::string& name) override;
    void setProviderId(const std::string& id) override;
    void setImageUrl(const std::string& imageUrl) override;
    void setSliderImages(const std::vector<std::string>& img) override;
    void setAbout(const std::string& about) override;
    void branch(int branch) override;
    void branches(const std::vector<ServiceBranch>& branches) override;
    void weddingContact(const std::vector<ServiceContacts>& weddingContact) override;
    void weddingPackages(const std::vector<WeddingPackages>& package) override;
    void weddingDetailsType(WeddingDetailsType type) override;
    void fetchDataSuccess() override;
    void goToFirstFlag() override;
    // Shows nothing: the header keeps its placeholders.
    void showError(const CustomError& error) override;

    virtual void initSetup();
    virtual void showSkelton();
    virtual void hideSkeleton();
    // The slideshow's tap: its images full screen.
    virtual void didTap();
    // The tab bar's value-changed action: moves the underline and builds the chosen tab.
    virtual void segmentTabChanged(UISegmentedControl& sender);
    virtual void initSegment();
    // Services, branches, contact.
    virtual void showFirstSeg();
    virtual void showSecondSeg();
    virtual void showThirdSeg();

    // Where the underline sits for a segment, in segment widths from the left edge: the segment
    // itself in English, mirrored in every other language.
    static int underlinePlace(int segment, const std::string& language);

    std::weak_ptr<UISegmentedControl> tabSegment;
    std::weak_ptr<UIView> serviceContainerView;
    std::weak_ptr<UIView> connectContainerView;
    std::weak_ptr<UIView> branchContainerView;
    std::weak_ptr<ImageSlideshow> imageSliderView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UIImageView> avatarImage;
    std::weak_ptr<UILabel> branchLabel;
    std::weak_ptr<UILabel> rateCount;
    std::weak_ptr<ReadMoreTextView> descText;
    // The page owns its module.
    std::shared_ptr<WeddingDetialsPresenterProtocol> presenter;

    // What the tabs are built from, as the reply left them.
    std::optional<std::vector<ServiceBranch>> branches_;
    std::optional<std::vector<ServiceContacts>> contact;
    std::optional<std::vector<WeddingPackages>> weddingPackages_;
    // The slideshow's images, in the order of their paths (only appended to).
    std::vector<std::shared_ptr<SDWebImageSource>> sliderImgArr;
    std::string providerName;
    std::string providerImg;
    // The id the reply carried ("" until then).
    std::string providerId;
    WeddingDetailsType type = WeddingDetailsType::Package;

private:
    // Shows `container` alone, then puts `tab`'s view in it and adopts `tab`.
    void embed(const std::shared_ptr<UIViewController>& tab, const std::weak_ptr<UIView>& container);
};

}  // namespace quil
