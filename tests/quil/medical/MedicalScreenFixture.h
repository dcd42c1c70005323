#pragma once

#include "tests/support/NavigationScreenFixture.h"

#include "sandbox/server/SandboxServer.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/L102Localizer.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The medical screens' strings in English and Arabic, the doctor, hospital and heart images in the
// host's main bundle, a window with a navigation controller, and a sandbox as the SDK.
class MedicalScreenFixture : public NavigationScreenFixture {
protected:
    void SetUp() override {
        setUpScreens("quil-medical-", "\"egp/Month\" = \"EGP/Month\";\n\"Search.Result\" = \"Search results\";\n");
        std::filesystem::create_directories(bundleDirectory() / "ar.lproj");
        std::ofstream(bundleDirectory() / "ar.lproj" / "Localizable.strings")
            << "\"egp/Month\" = \"جنيه/شهر\";\n\"Search.Result\" = \"نتائج البحث\";\n";
        const std::filesystem::path images = std::filesystem::path(sandbox::SandboxServer::defaultDataDirectory()) / "assets/uploads/medical";
        for (const char* name : {"doctorAvatar", "hospitalAvatar", "icon-heart", "icon-heart-unfill"})
            std::filesystem::copy_file(images / "clinics.png", bundleDirectory() / (std::string(name) + ".png"));
    }

    void TearDown() override {
        NavigationScreenFixture::TearDown();
        Runtime::shared().restore(savedRuntime_);
    }

    // Stores the language; Arabic also turns the interface right to left, as a host does.
    void useLanguage(const std::string& code) {
        L102Language::setAppleLAnguageTo(code);
        if (code == "ar" && !rightToLeft_) {
            L102Localizer::DoTheMagic();
            rightToLeft_ = true;
        }
    }

    static std::optional<std::string> textOf(const std::weak_ptr<UILabel>& label) {
        auto shown = label.lock();
        return shown ? shown->text() : std::nullopt;
    }

    // The name of the image a view shows once its load ended; "" while it shows none.
    static std::string imageName(const std::weak_ptr<UIImageView>& view) {
        auto shown = view.lock();
        return shown && shown->image() ? shown->image()->name() : "";
    }

private:
    Runtime::Snapshot savedRuntime_ = Runtime::shared().snapshot();
    bool rightToLeft_ = false;
};

}  // namespace quil
