#pragma once

#include "CarScreenFixture.h"

#include "quil/car/provider-page/CarDetailsConfigurator.h"
#include "quil/car/provider-page/CarDetailsViewController.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/L102Localizer.h"

#include "tests/support/ProviderPageTabs.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIApplication.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// The car screens' fixture with the provider page's strings in English and Arabic, the contact and
// location icons, the language redirection installed (so Arabic mirrors the layout) and the
// opened links cleared.
class CarDetailsFixture : public CarScreenFixture {
protected:
    static constexpr const char* contactIcons[] = {"contactsFb", "contactsInsta", "changeLangProfile", "mail",
                                                   "contactsCall", "location"};

    void SetUp() override {
        CarScreenFixture::SetUp();
        runtime_ = Runtime::shared().snapshot();
        L102Localizer::DoTheMagic();
        std::ofstream(bundleDirectory() / "en.lproj" / "Localizable.strings", std::ios::app)
            << "\"car.service.title\" = \"Services\";\n\"car.brands.title\" = \"Brands\";\n"
               "\"edu.cat.Branches.tab\" = \"Branches\";\n\"edu.cat.Contact.tab\" = \"Contact us\";\n"
               "\"car.branches\" = \"Branches\";\n\"op.details.Read.more\" = \"Read more\";\n"
               "\"op.details.Read.less\" = \"Read less\";\n\"operation.egp\" = \"EGP\";\n"
               "\"contact.facebook\" = \"Facebook page\";\n\"contact.insta\" = \"Instagram page\";\n"
               "\"contact.website\" = \"Web site\";\n\"contact.email\" = \"E-mail\";\n"
               "\"contact.phone\" = \"Telephone\";\n\"contact.mobile\" = \"Mobile phone\";\n";
        std::filesystem::create_directories(bundleDirectory() / "ar.lproj");
        std::ofstream(bundleDirectory() / "ar.lproj" / "Localizable.strings")
            << "\"car.service.title\" = \"الخدمات\";\n\"car.brands.title\" = \"الماركات\";\n"
               "\"edu.cat.Branches.tab\" = \"الفروع\";\n\"edu.cat.Contact.tab\" = \"تواصل معنا\";\n"
               "\"car.branches\" = \"فروع\";\n\"op.details.Read.more\" = \"اقرأ المزيد\";\n"
               "\"op.details.Read.less\" = \"اقرأ أقل\";\n\"operation.egp\" = \"ج.م\";\n"
               "\"contact.phone\" = \"الهاتف\";\n";
        for (const char* icon : contactIcons)
            std::filesystem::copy_file(bundleDirectory() / "carAvatar.png", bundleDirectory() / (std::string(icon) + ".png"));
        UIApplication::shared().clearOpenedURLs();
        useLanguage("en");
    }

    void TearDown() override {
        CarScreenFixture::TearDown();
        Runtime::shared().restore(runtime_);
        UIApplication::shared().clearOpenedURLs();
    }

    static void useLanguage(const std::string& language) { L102Language::setAppleLAnguageTo(language); }

    // A page configured for `id` and pushed: its view has loaded and its request is out.
    std::shared_ptr<CarDetailsViewController> pushPage(const std::string& id) {
        auto page = std::make_shared<CarDetailsViewController>();
        CarDetailsConfigurator().configure(page, id);
        nav->pushViewController(page, false);
        return page;
    }

    // The page with its reply shown: the reply builds the services tab.
    std::shared_ptr<CarDetailsViewController> openPage(const std::string& id) {
        auto page = pushPage(id);
        EXPECT_TRUE(runUntil([&] { return !page->children().empty(); })) << "no reply for " << id;
        return page;
    }


private:
    Runtime::Snapshot runtime_;
};

}  // namespace quil
