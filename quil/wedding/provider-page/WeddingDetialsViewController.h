#pragma once

#include "quil/ui/provider-page/ProviderPageHeader.h"
#include "quil/ui/provider-page/SlideshowProviderPage.h"
#include "quil/wedding/provider-page/WeddingDetailsViewProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsPresenterProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// A wedding provider's page (a SlideshowProviderPage): an image slideshow, logo, name, rating, branch count
// and an about text cut to two lines, over three tabs (services, branches, contact). Created
// without arguments, configured with the provider's id and category by
// WeddingDetialsConfigurator, then pushed; its view asks for the details once.
class WeddingDetialsViewController : public SlideshowProviderPage, public WeddingDetailsViewProtocol {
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

    // Tab bar, placeholders, then the details request.
    void viewDidLoad() override;

    // The number alone.
    void setRating(std::int64_t rating) override;
    void setSliderImages(const std::vector<std::string>& img) override;
    void branch(int branch) override;
    void branches(const std::vector<ServiceBranch>& branches) override;
    void weddingContact(const std::vector<ServiceContacts>& weddingContact) override;
    void weddingPackages(const std::vector<WeddingPackages>& package) override;
    void weddingDetailsType(WeddingDetailsType type) override;

    // The slideshow first, then the header.
    void showSkelton() override;
    void hideSkeleton() override;
    // Services, branches, contact.
    virtual void showFirstSeg();
    virtual void showSecondSeg();
    virtual void showThirdSeg();

    // The page owns its module.
    std::shared_ptr<WeddingDetialsPresenterProtocol> presenter;

    // What the tabs are built from, as the reply left them.
    std::optional<std::vector<ServiceBranch>> branches_;
    std::optional<std::vector<ServiceContacts>> contact;
    std::optional<std::vector<WeddingPackages>> weddingPackages_;
    WeddingDetailsType type = WeddingDetailsType::Package;
};

}  // namespace quil
