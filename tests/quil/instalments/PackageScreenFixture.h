#pragma once

#include "ScreenFixture.h"

#include "quil/core/localization/L102Language.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UILabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace quil {

// The screen fixture with the strings of the plan and package screens in English and Arabic,
// the host's offer images, and a way to switch the interface language.
class PackageScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        std::ofstream(bundleDirectory() / "en.lproj" / "Localizable.strings", std::ios::app)
            << "\"operation.egp\" = \"EGP\";\n\"fin.package.detials.title\" = \"Package details\";\n";
        std::filesystem::create_directories(bundleDirectory() / "ar.lproj");
        std::ofstream(bundleDirectory() / "ar.lproj" / "Localizable.strings")
            << "\"operation.egp\" = \"ج.م\";\n\"fin.package.detials.title\" = \"تفاصيل الباقة\";\n";
        for (const char* name : {"newOfferWhite.png", "newOfferBlue.png"})
            std::filesystem::copy_file(bundleDirectory() / "defualtAvatar.png", bundleDirectory() / name);
        useLanguage("en");
    }

    static void useLanguage(const std::string& language) { L102Language::setAppleLAnguageTo(language); }
};

// A cell made from its layout file, as a collection makes it.
template <typename Cell>
std::shared_ptr<Cell> loadCell() {
    Cell::registerWithLoader();
    auto cell = std::dynamic_pointer_cast<Cell>(LayoutLoader::load(Cell::nibName, frameworkBundle(), nullptr));
    EXPECT_NE(cell, nullptr);
    return cell;
}

inline std::optional<std::string> textOf(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }

}  // namespace quil
