#pragma once

#include "quil/car/provider-page/CarDetailsPresenterProtocol.h"
#include "quil/car/provider-page/CarDetailsViewProtocol.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/provider-page/ProviderPage.h"
#include "quil/ui/provider-page/ProviderPageHeader.h"

#include "platform/uikit/UIColor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// A car provider's page (a ProviderPage): logo, name, star rating, branch count and a collapsible
// about text over four tabs (services with the instalment calculator, brands, branches,
// contacts). Created without arguments, configured with the provider's id by
// CarDetailsConfigurator, then pushed; its view asks for the details once.
class CarDetailsViewController : public ProviderPage, public CarDetailsViewProtocol {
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

    // Tab bar, placeholders, then the details request.
    void viewDidLoad() override;

    // The stars and the number.
    void setRating(std::int64_t rating) override;
    void carContact(const std::vector<ServiceContacts>& contact) override;
    void carBrand(const std::vector<BrandType>& carBrand) override;
    void carBranches(const std::vector<ServiceBranch>& carBranches) override;
    void getServices(const std::vector<std::string>& services) override;
    void numBranch(int num) override;

    // The tab bar alone: the placeholders come with the view.
    void initSetup() override;
    // The stars first, then the header.
    void showSkelton() override;
    // The stars first (for display only from then on), then the header.
    void hideSkeleton() override;
    // Services, brands, contacts, branches: segments 0, 1, 3 and 2.
    virtual void showFIrstSeg();
    virtual void showSecondSeg();
    virtual void showThirdSeg();
    virtual void showFourSeg();

    std::weak_ptr<UIView> brandContainerView;
    std::weak_ptr<CosmosView> ratingView;

    // What the tabs are built from, as the reply left them.
    std::optional<std::vector<BrandType>> brandType;
    std::optional<std::vector<ServiceContacts>> carContact_;
    std::optional<std::vector<ServiceBranch>> CarBranch;
    std::optional<std::vector<std::string>> services;
    // The page owns its module.
    std::shared_ptr<CarDetailsPresenterProtocol> presenter;
};

}  // namespace quil
