/*
 * Checks that UIDevice's identifierForVendor is an upper-case UUID kept in the UserDefaults it is
 * built on. DeviceTest gives each test a fresh temporary folder, so every defaults file starts
 * empty. Tests then compare identifiers across repeated calls, reopened files and different files.
 */
#include "platform/foundation/UUID.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/uikit/UIDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

using namespace quil_platform;

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class DeviceTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and a counter together keep folder names apart between tests in one run
        // and between test processes running at the same time.
        static std::atomic<int> counter{0};
        folder = fs::temp_directory_path() /
                 ("quil-device-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path file() const { return folder / "UserDefaults.json"; }

    fs::path folder;
};

// Accepts only text of exactly 36 characters that UUID::fromString parses and that contains no
// lower-case ASCII letter.
bool isUpperCaseUUID(const std::string& text) {
    if (text.size() != 36 || !UUID::fromString(text)) return false;
    for (char c : text)
        if (c >= 'a' && c <= 'z') return false;
    return true;
}

// The identifier is stable for one device, is read back through a new UserDefaults on the same
// file, and differs for another file.
TEST_F(DeviceTest, IdentifierForVendorIsAnUpperCaseUUIDThatSurvivesARestart) {
    std::string first;
    {
        UserDefaults defaults(file());
        UIDevice device(defaults);
        auto identifier = device.identifierForVendor();
        ASSERT_TRUE(identifier.has_value());
        EXPECT_TRUE(isUpperCaseUUID(*identifier)) << *identifier;
        EXPECT_EQ(device.identifierForVendor(), identifier);
        first = *identifier;
    }
    UserDefaults relaunched(file());  // a new launch reads the same file
    EXPECT_EQ(UIDevice(relaunched).identifierForVendor(), first);

    UserDefaults elsewhere(folder / "Other.json");  // another host
    EXPECT_NE(UIDevice(elsewhere).identifierForVendor(), first);
}

// A reset, or a stored value that UUID parsing rejects, yields a new identifier that is stored, so
// the next call returns the same one.
TEST_F(DeviceTest, ResetOrAStoredValueThatIsNoUUIDGivesANewIdentifier) {
    UserDefaults defaults(file());
    UIDevice device(defaults);
    const auto first = device.identifierForVendor();
    device.resetIdentifierForVendor();
    const auto second = device.identifierForVendor();
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(second, first);

    defaults.set("not a uuid", UIDevice::identifierForVendorKey);
    const auto third = device.identifierForVendor();
    ASSERT_TRUE(third.has_value());
    EXPECT_TRUE(isUpperCaseUUID(*third));
    EXPECT_EQ(device.identifierForVendor(), third);
}

// Points the standard defaults at the test folder so the shared current device writes there, then
// restores the previous directory for later tests.
TEST_F(DeviceTest, TheCurrentDeviceKeepsItsIdentifierInTheStandardDefaults) {
    const auto previous = UserDefaults::storageDirectory();
    UserDefaults::setStorageDirectory(folder);
    const auto identifier = UIDevice::current().identifierForVendor();
    EXPECT_EQ(UIDevice::current().identifierForVendor(), identifier);
    EXPECT_EQ(UserDefaults::standard().string(UIDevice::identifierForVendorKey), identifier);
    UIDevice::current().resetIdentifierForVendor();
    UserDefaults::setStorageDirectory(previous);
}

}  // namespace
