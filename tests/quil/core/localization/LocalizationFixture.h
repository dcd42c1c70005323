/*
 * A test fixture that gives each localisation test its own main bundle and user defaults inside a
 * temporary directory. SetUp saves the current main bundle path and defaults storage, points both
 * into the directory, and writes strings files for three languages. TearDown restores the runtime
 * snapshot, the left-to-right system direction and both saved paths. The helpers write or remove a
 * language folder and store a language list under the platform's languages key.
 */
#pragma once

#include "platform/foundation/Bundle.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIApplication.h"
#include "tests/platform/foundation/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace quil_platform;

// A temporary main bundle with strings in ar-EG, ar and en, user defaults of their own, and the
// process-wide runtime and system direction put back afterwards.
class LocalizationFixture : public testing::Test {
protected:
    void SetUp() override {
        previousMainPath_ = Bundle::mainBundlePath();
        previousStorage_ = UserDefaults::storageDirectory();
        UserDefaults::setStorageDirectory(directory_.path() / "defaults");
        Bundle::setMainBundlePath(mainRoot());
        writeStrings("ar-EG", "\"greeting\" = \"ahlan masr\";");
        // ar has both "tab.two" and " tab.two" with a leading blank, so segment tests can tell a
        // trimmed key from an untrimmed one. It lacks only.en and tab.three, which makes
        // English-only and missing keys visible.
        writeStrings("ar", "\"greeting\" = \"ahlan\";\n\"tab.one\" = \"wahid\";\n\"tab.two\" = \"ithnan\";"
                           "\n\" tab.two\" = \"blank ithnan\";\n\"flag\" = \"flag_ar\";");
        writeStrings("en", "\"greeting\" = \"hello\";\n\"only.en\" = \"english only\";\n\"tab.one\" = \"one\";"
                           "\n\"tab.two\" = \"two\";\n\"tab.three\" = \"three\";\n\"flag\" = \"flag_en\";");
    }
    void TearDown() override {
        Runtime::shared().restore(savedRuntime_);
        UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
        Bundle::setMainBundlePath(previousMainPath_);
        UserDefaults::setStorageDirectory(previousStorage_);
    }

    std::filesystem::path mainRoot() const { return directory_.path() / "main"; }
    void writeStrings(const std::string& language, const std::string& contents) const {
        directory_.write("main/" + language + ".lproj/Localizable.strings", contents);
    }
    // Removes the whole language folder, so later lookups for that language must fall through to
    // another folder.
    void removeFolder(const std::string& language) const {
        std::filesystem::remove_all(mainRoot() / (language + ".lproj"));
    }
    // Writes straight to the defaults without going through L102Language, so the list is stored
    // exactly as given, with no short code added.
    static void storeLanguages(const std::vector<std::string>& languages) {
        UserDefaults::standard().set(languages, Bundle::languagesKey);
    }

    TemporaryDirectory directory_;

private:
    // As a member initialiser, the snapshot is taken when the fixture is built, before SetUp and
    // before anything the test registers or exchanges.
    Runtime::Snapshot savedRuntime_ = Runtime::shared().snapshot();
    std::filesystem::path previousMainPath_;
    std::filesystem::path previousStorage_;
};
