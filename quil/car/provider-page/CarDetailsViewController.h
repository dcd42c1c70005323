#pragma once

#include "quil/car/provider-page/CarDetailsPresenterProtocol.h"
#include "quil/car/provider-page/CarDetailsViewProtocol.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/provider-page/ProviderPageHeader.h"

#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {
class CosmosView;
class ReadMoreTextView;
class UIImageView;
class UILabel;
class UISegmentedControl;
class UIView;
}  // namespace quil_platform

namespace quil {

// A car provider's page: logo, name, star rating, branch count and a collapsible about text over
// four tabs (services with the instalment calculator, brands, branches, contacts), each a child
// screen in its own container. Created without arguments, configured with the provider's id by
// CarDetailsConfigurator, then pushed; its view asks for the details once.
//
// Every choice of a segment builds a fresh tab from the values the page holds at that moment;
// earlier tabs stay children of the page, under the newer ones. The reply builds the services tab
// whatever segment is selected.
class CarDetailsViewController : public UIViewController, public CarDetailsViewProtocol {
public:
    // Tab titles by segment.
    static constexpr const char* tabTitleKeys[] = {"car.service.title", "car.brands.title", "edu.cat.Branches.tab",
                                                   "edu.cat.Contact.tab"};
    static constexpr int collapsedAboutLines = ProviderPageHeader::collapsedAboutLines;
    // The about text's read-more and read-less links.
    static constexpr UIColor aboutLinkColor = ProviderPageHeader::aboutLinkColor;

    CarDetailsViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarDetailsViewController> fromCoder();

    std::string ownerClassName() const override { return "CarDetailsViewController"; }

    // Tab bar, placeholders, then the details request.
    void viewDidLoad() override;

    void setRating(std::int64_t rating) override;
    void setName(const std::string& name) override;
    void setProviderId(const std::string& id) override;
    void setImageUrl(const std::string& imageUrl) override;
    void setAbout(const std::string& about) override;
    void carContact(const std::vector<ServiceContacts>& contact) override;
    void carBrand(const std::vector<BrandType>& carBrand) override;
    void carBranches(const std::vector<ServiceBranch>& carBranches) override;
    void fetchDataSuccess() override;
    void goToFirstFlag() override;
    void getServices(const std::vector<std::string>& services) override;
    void numBranch(int num) override;
    // Shows nothing: the header keeps its placeholders.
    void showError(const CustomError& error) override;

    virtual void initSetup();
    virtual void showSkelton();
    virtual void hideSkeleton();
    // The tab bar's value-changed action: moves the underline and builds the chosen tab.
    virtual void segmentTabChanged(UISegmentedControl& sender);
    virtual void initSegment();
    // Services, brands, contacts, branches: segments 0, 1, 3 and 2.
    virtual void showFIrstSeg();
    virtual void showSecondSeg();
    virtual void showThirdSeg();
    virtual void showFourSeg();

    // Where the underline sits for a segment, in segment widths from the left edge: the segment
    // itself in English, mirrored in every other language.
    static int underlinePlace(int segment, const std::string& language);

    std::weak_ptr<UISegmentedControl> tabSegment;
    std::weak_ptr<UIView> serviceContainerView;
    std::weak_ptr<UIView> brandContainerView;
    std::weak_ptr<UIView> connectContainerView;
    std::weak_ptr<UIView> branchContainerView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UIImageView> avatarImage;
    std::weak_ptr<UILabel> branchLabel;
    std::weak_ptr<UILabel> rateCount;
    std::weak_ptr<ReadMoreTextView> descText;
    std::weak_ptr<CosmosView> ratingView;

    // What the tabs are built from, as the reply left them.
    std::optional<std::vector<BrandType>> brandType;
    std::optional<std::vector<ServiceContacts>> carContact_;
    std::optional<std::vector<ServiceBranch>> CarBranch;
    std::optional<std::vector<std::string>> services;
    std::string providerName;
    std::string providerImg;
    // The id the reply carried ("" until then).
    std::string providerId;
    // The page owns its module.
    std::shared_ptr<CarDetailsPresenterProtocol> presenter;

private:
    // Shows `container` alone, then puts `tab`'s view in it and adopts `tab`.
    void embed(const std::shared_ptr<UIViewController>& tab, const std::weak_ptr<UIView>& container);
};

}  // namespace quil
