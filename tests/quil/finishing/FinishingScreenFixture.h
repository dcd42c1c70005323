#pragma once

#include "tests/support/NavigationScreenFixture.h"

#include "sandbox/server/SandboxServer.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/L102Localizer.h"

#include "platform/runtime/Runtime.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quil {

// The finishing screens' strings in English and Arabic, the "finishingAvatar" image in the host's
// main bundle, the language redirection installed (so Arabic mirrors the layout), a window with a
// navigation controller, and a sandbox as the SDK.
class FinishingScreenFixture : public NavigationScreenFixture {
protected:
    static constexpr const char* categoriesPath = "/Finishing/FinishingCategories";
    static constexpr const char* providersPath = "/Finishing/GetProvidersByCategoryId";

    void SetUp() override {
        setUpScreens("quil-finishing-",
                     "\"Finish.title\" = \"Home finishing\";\n\"view.all\" = \"View all\";\n"
                     "\"total.count.result\" = \"more results\";\n\"total.count.no.result\" = \"No more results\";\n");
        std::filesystem::copy_file(std::filesystem::path(sandbox::SandboxServer::defaultDataDirectory()) / "assets/uploads/cart/wedding-hall.png",
                                   bundleDirectory() / "finishingAvatar.png");
        std::filesystem::create_directories(bundleDirectory() / "ar.lproj");
        std::ofstream(bundleDirectory() / "ar.lproj" / "Localizable.strings")
            << "\"Finish.title\" = \"التشطيبات\";\n\"view.all\" = \"عرض الكل\";\n"
               "\"total.count.result\" = \"نتيجة أخرى\";\n\"total.count.no.result\" = \"لا توجد نتائج أخرى\";\n";
        runtime_ = Runtime::shared().snapshot();
        L102Localizer::DoTheMagic();
        useLanguage("en");
    }

    void TearDown() override {
        NavigationScreenFixture::TearDown();
        Runtime::shared().restore(runtime_);
    }

    static void useLanguage(const std::string& language) { L102Language::setAppleLAnguageTo(language); }

private:
    Runtime::Snapshot runtime_;
};

}  // namespace quil
