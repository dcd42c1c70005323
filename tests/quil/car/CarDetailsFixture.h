/*
 * Specialises the shared provider-page fixture for the car provider page. SetUp runs the car
 * screens' own setup, writes the English and Arabic string tables, gives each contact icon name an
 * image file, and only then calls setUpPages. The two overrides tell the shared helpers how to
 * build a configured page for an id and which container views hold the page's tab controllers.
 */
#pragma once

#include "CarScreenFixture.h"

#include "quil/car/provider-page/CarDetailsConfigurator.h"
#include "quil/car/provider-page/CarDetailsViewController.h"

#include "tests/support/ProviderPageFixture.h"
#include "tests/support/ProviderPageTabs.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// The car screens' fixture with the provider page's strings in English and Arabic, the contact and
// location icons, the language redirection installed (so Arabic mirrors the layout) and the
// opened links cleared.
class CarDetailsFixture : public ProviderPageFixture<CarScreenFixture, CarDetailsViewController> {
protected:
    // Each name gets its own copy of carAvatar.png in the bundle, so every contact and location
    // icon has an image to load.
    static constexpr const char* contactIcons[] = {"contactsFb", "contactsInsta", "changeLangProfile", "mail",
                                                   "contactsCall", "location"};

    void SetUp() override {
        // Runs the car fixture's setup before anything is written into bundleDirectory().
        CarScreenFixture::SetUp();
        writeStrings("en",
                     "\"car.service.title\" = \"Services\";\n\"car.brands.title\" = \"Brands\";\n"
                     "\"edu.cat.Branches.tab\" = \"Branches\";\n\"edu.cat.Contact.tab\" = \"Contact us\";\n"
                     "\"car.branches\" = \"Branches\";\n\"op.details.Read.more\" = \"Read more\";\n"
                     "\"op.details.Read.less\" = \"Read less\";\n\"operation.egp\" = \"EGP\";\n"
                     "\"contact.facebook\" = \"Facebook page\";\n\"contact.insta\" = \"Instagram page\";\n"
                     "\"contact.website\" = \"Web site\";\n\"contact.email\" = \"E-mail\";\n"
                     "\"contact.phone\" = \"Telephone\";\n\"contact.mobile\" = \"Mobile phone\";\n",
                     true);
        // The Arabic table has only the phone label among the contact strings.
        writeStrings("ar",
                     "\"car.service.title\" = \"الخدمات\";\n\"car.brands.title\" = \"الماركات\";\n"
                     "\"edu.cat.Branches.tab\" = \"الفروع\";\n\"edu.cat.Contact.tab\" = \"تواصل معنا\";\n"
                     "\"car.branches\" = \"فروع\";\n\"op.details.Read.more\" = \"اقرأ المزيد\";\n"
                     "\"op.details.Read.less\" = \"اقرأ أقل\";\n\"operation.egp\" = \"ج.م\";\n"
                     "\"contact.phone\" = \"الهاتف\";\n");
        for (const char* icon : contactIcons)
            std::filesystem::copy_file(bundleDirectory() / "carAvatar.png", bundleDirectory() / (std::string(icon) + ".png"));
        // Runs after the strings and icons exist, as the last setup step.
        setUpPages();
    }

    // Builds the page the way the app wires it, through the configurator. Configuring alone sends
    // no request.
    std::shared_ptr<CarDetailsViewController> makePage(const std::string& id) override {
        auto page = std::make_shared<CarDetailsViewController>();
        CarDetailsConfigurator().configure(page, id);
        return page;
    }

    // The services, brands, contact and branches containers, in that order, given to the shared
    // helpers that look for tab controllers.
    std::vector<std::shared_ptr<UIView>> containers(const CarDetailsViewController& page) const override {
        return {page.serviceContainerView.lock(), page.brandContainerView.lock(), page.connectContainerView.lock(),
                page.branchContainerView.lock()};
    }
};

}  // namespace quil
