#pragma once

#include "quil/finishing/provider-page/FinishingDetailsPresenterProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsViewProtocol.h"
#include "quil/ui/provider-page/SlideshowProviderPage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// A finishing provider's page (a SlideshowProviderPage): logo, name, rating, branch count, an about text
// cut to two lines and a slideshow of the provider's images over three tabs (services with the
// packages, products or cost and the instalment calculator; branches; contacts). Created without
// arguments, configured with the provider's id by FinishingDetailsConfigurator, then pushed; its
// view asks for the details once, and its presenter sets the page up first.
class FinishingDetailsViewController : public SlideshowProviderPage, public FinishingDetailsViewProtocol {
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

    // The presenter sets the page up (tab bar, placeholders) and sends the details request.
    void viewDidLoad() override;

    // The provider the page was configured for ("" before the configurator ran); `providerId` is
    // the one the reply carried.
    std::string configuredProviderId() const;

    // The number as its shortest decimal text ("4.0").
    void setRating(double rating) override;
    void finishingContacts(const std::vector<ServiceContacts>& finishingContacts) override;
    void FinishingBranches(const std::vector<ServiceBranch>& finishingBranches) override;
    void numBranch(int num) override;
    void showImages(const std::optional<std::vector<std::string>>& sliderimages) override;
    void finishingPackages(const std::vector<FinishingPackages>& finishingPackages) override;
    void providerType(std::int64_t providerType) override;
    void ShowtotalProviderCost(double totalProviderCost) override;
    void initSetup() override;

    // Services, branches, contacts: segments 0, 1 and 2.
    virtual void showFirstSeg();
    virtual void showSecondSeg();
    virtual void showThirdSeg();

    // What the tabs are built from, as the reply left them (absent before it).
    std::optional<std::vector<ServiceBranch>> finishingBranch;
    std::optional<std::vector<ServiceContacts>> finishingContacts_;
    // The page owns its module.
    std::shared_ptr<FinishingDetailsPresenterProtocol> presenter;
    std::optional<std::vector<FinishingPackages>> packagesData;
    std::optional<double> totalProviderCost;
    std::optional<std::int64_t> providerType_;
};

}  // namespace quil
