/*
 * Typed tests, instantiated once per vertical, for the branches and contacts tabs of the provider
 * page. Each test builds a tab, fills its list and shows it through the fixture. It then walks the
 * rows: it scrolls each one into view, reads the cell's labels and icon, clears the application's
 * opened links, taps the row and compares what was opened. A shared table of contacts drives the
 * contacts test. The last test also deletes icon files from the bundle and shows tabs whose list
 * is absent or empty.
 */
#pragma once

// The branches and contacts tabs every vertical's provider page shows, tested once for each
// vertical. A vertical's test folder instantiates the suite with its page shape, a struct naming
//   Fixture      its provider-page fixture (a ProviderPageFixture),
//   BranchesTab  and ContactsTab, its tab classes,
//   contacts(tab)  the contacts tab's list.
// Include this header in one file of a test program only.

#include "quil/core/records/ServiceContacts.h"
#include "quil/ui/CarBranchCell.h"
#include "quil/ui/ContactUsCell.h"

#include "tests/support/ProviderPageTabs.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// Tests reach the fixture's helpers, such as show, text, nav and bundleDirectory, through this,
// because the base class depends on the shape.
template <typename Shape>
class ProviderTabsTests : public Shape::Fixture {};

TYPED_TEST_SUITE_P(ProviderTabsTests);

TYPED_TEST_P(ProviderTabsTests, ABranchShowsItsIconAndOpensOnlyALinkThatParsesOnEveryTap) {
    // Title and area are the cell's two labels, icon is whether the location image shows, and
    // opened is the link a tap opens, or none.
    struct Case {
        const char* what;
        ServiceBranch branch;
        const char* title;
        const char* area;
        bool icon;
        std::optional<std::string> opened;
    };
    // A link that parses opens unchanged, whatever its scheme. A missing, empty or unparsable link
    // hides the icon and opens nothing. Missing names show as empty text.
    const Case cases[] = {
        {"a map link", branch("Dokki", "Giza", "https://maps.example.com/?q=Dokki"), "Dokki", "Giza", true,
         "https://maps.example.com/?q=Dokki"},
        {"any scheme, unchanged", branch("Maadi", "Cairo", "geo:29.96,31.25"), "Maadi", "Cairo", true, "geo:29.96,31.25"},
        {"no link", branch("Smouha", "Alexandria", std::nullopt), "Smouha", "Alexandria", false, std::nullopt},
        {"an empty link", branch("Zayed", "Giza", ""), "Zayed", "Giza", false, std::nullopt},
        {"a link that does not parse", branch("Nasr", "Cairo", "maps for Nasr City"), "Nasr", "Cairo", false, std::nullopt},
        {"another that does not parse", branch("Nasr", "Cairo", "maps for Nasr"), "Nasr", "Cairo", false, std::nullopt},
        {"no names", branch(std::nullopt, std::nullopt, std::nullopt), "", "", false, std::nullopt},
        {"no names, an empty link", branch(std::nullopt, std::nullopt, ""), "", "", false, std::nullopt},
    };
    std::vector<ServiceBranch> branches;
    for (const auto& c : cases) branches.push_back(c.branch);
    auto tab = std::make_shared<typename TypeParam::BranchesTab>();
    // Set before the tab is shown; the row count is then checked against the eight cases.
    tab->branches = branches;
    this->show(tab);
    auto table = tab->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), static_cast<int>(std::size(cases)));
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.what);
        const auto indexPath = IndexPath::forRow(static_cast<int>(row));
        // Scrolled first so that cellForRow returns a cell even for rows beyond the first screen.
        table->scrollToRow(indexPath, UITableViewScrollPosition::none);
        auto cell = std::dynamic_pointer_cast<CarBranchCell>(table->cellForRow(indexPath));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(isSkeletonActive(*cell));
        EXPECT_EQ(this->text(cell->titleLabel), c.title);
        EXPECT_EQ(this->text(cell->descLabel), c.area);
        EXPECT_EQ(!cell->locImgView.lock()->isHidden(), c.icon);
        // Cleared for each row, so openedLinks holds only this row's taps.
        UIApplication::shared().clearOpenedURLs();
        ASSERT_TRUE(table->simulateSelectRow(indexPath));
        EXPECT_EQ(openedLinks(), c.opened ? std::vector<std::string>{*c.opened} : std::vector<std::string>{});
        if (c.opened) {
            // A link opens with no options.
            EXPECT_TRUE(UIApplication::shared().openedURLs()[0].options.empty());
        }
        // The second tap opens the same link again, so a row that opens a link ends with two
        // entries.
        ASSERT_TRUE(table->simulateSelectRow(indexPath)) << "every tap opens again";
        const auto twice = c.opened ? std::vector<std::string>{*c.opened, *c.opened} : std::vector<std::string>{};
        EXPECT_EQ(openedLinks(), twice);
        // A tap opens a link but pushes nothing, so the tab stays on top.
        EXPECT_EQ(this->nav->topViewController(), tab);
    }
    // An absent list and an empty one both give zero rows, and the table shows no skeleton rows in
    // their place.
    for (auto none : {std::optional<std::vector<ServiceBranch>>{},
                      std::optional<std::vector<ServiceBranch>>{std::vector<ServiceBranch>{}}}) {
        auto empty = std::make_shared<typename TypeParam::BranchesTab>();
        empty->branches = none;
        this->show(empty);
        EXPECT_EQ(empty->tableView.lock()->numberOfRows(0), 0);
        EXPECT_TRUE(empty->tableView.lock()->visibleCells().empty()) << "no placeholder rows";
    }
}

// One contact of each kind and the link a tap opens; both the car's and the finishing's samples.
struct ContactCase {
    // The raw value, which the cell shows under its title.
    const char* value;
    ContactType type;
    // The asset name of the icon the row must show.
    const char* icon;
    const char* title;
    // The link a tap opens, or nullopt when the tap opens nothing.
    std::optional<std::string> opened;
};

inline const std::vector<ContactCase>& contactCases() {
    static const std::vector<ContactCase> cases = {
        {"https://facebook.com/nile", ContactType::Facebook, "contactsFb", "Facebook page", "https://facebook.com/nile"},
        {"https://instagram.com/nile", ContactType::Instagram, "contactsInsta", "Instagram page",
         "https://instagram.com/nile"},
        {"www.nile.example", ContactType::Website, "changeLangProfile", "Web site", "www.nile.example"},
        {"info@nile.example", ContactType::Email, "mail", "E-mail", "mailto:info@nile.example"},
        {"+201001234567", ContactType::Phone, "contactsCall", "Telephone", "tel://+201001234567"},
        {"+201001234567", ContactType::Mobile, "contactsCall", "Mobile phone", "+201001234567"},
        {"0100 123 4567", ContactType::Phone, "contactsCall", "Telephone", std::nullopt},
        {"https://facebook.com/bright", ContactType::Facebook, "contactsFb", "Facebook page",
         "https://facebook.com/bright"},
        {"https://instagram.com/bright", ContactType::Instagram, "contactsInsta", "Instagram page",
         "https://instagram.com/bright"},
        {"https://www.bright.example", ContactType::Website, "changeLangProfile", "Web site",
         "https://www.bright.example"},
        {"info@bright.example", ContactType::Email, "mail", "E-mail", "mailto:info@bright.example"},
        {"0223456101", ContactType::Phone, "contactsCall", "Telephone", "tel://0223456101"},
        {"01001234101", ContactType::Mobile, "contactsCall", "Mobile phone", "01001234101"},
        {"02 2345 6102", ContactType::Phone, "contactsCall", "Telephone", std::nullopt},
        {"", ContactType::Website, "changeLangProfile", "Web site", std::nullopt},
    };
    return cases;
}

TYPED_TEST_P(ProviderTabsTests, EveryContactTypeHasItsTitleIconAndLink) {
    const auto& cases = contactCases();
    std::vector<ServiceContacts> contacts;
    // One contact per case, in order, so row n shows case n.
    for (const auto& c : cases) contacts.push_back(ServiceContacts{c.value, c.type});
    auto tab = std::make_shared<typename TypeParam::ContactsTab>();
    TypeParam::contacts(*tab) = contacts;
    this->show(tab);
    auto table = tab->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), static_cast<int>(cases.size()));
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(std::string(c.value) + " " + toString(c.type));
        const auto indexPath = IndexPath::forRow(static_cast<int>(row));
        table->scrollToRow(indexPath, UITableViewScrollPosition::none);
        auto cell = std::dynamic_pointer_cast<ContactUsCell>(table->cellForRow(indexPath));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(isSkeletonActive(*cell));
        EXPECT_EQ(this->text(cell->titleLabel), c.title);
        EXPECT_EQ(this->text(cell->descLabel), c.value);
        // The icon is checked by its asset name, so the image must have loaded.
        ASSERT_NE(cell->imageIconView.lock()->image(), nullptr);
        EXPECT_EQ(cell->imageIconView.lock()->image()->name(), c.icon);
        UIApplication::shared().clearOpenedURLs();
        ASSERT_TRUE(table->simulateSelectRow(indexPath));
        EXPECT_EQ(openedLinks(), c.opened ? std::vector<std::string>{*c.opened} : std::vector<std::string>{});
    }
}

TYPED_TEST_P(ProviderTabsTests, AMissingIconLeavesTheRowWithoutImageButWorkingAndNoListShowsNoRows) {
    struct Case {
        const char* icon;
        ServiceContacts contact;
        const char* title;
        const char* opened;
    };
    for (const auto& c : {Case{"mail", {"info@nile.example", ContactType::Email}, "E-mail", "mailto:info@nile.example"},
                          Case{"contactsCall", {"01001234101", ContactType::Mobile}, "Mobile phone", "01001234101"}}) {
        SCOPED_TRACE(c.icon);
        // Deleting the icon's file from the fixture's bundle directory leaves the image unloaded;
        // the row must still show its title and open its link.
        std::filesystem::remove(this->bundleDirectory() / (std::string(c.icon) + ".png"));
        auto tab = std::make_shared<typename TypeParam::ContactsTab>();
        TypeParam::contacts(*tab) = std::vector<ServiceContacts>{c.contact};
        this->show(tab);
        auto table = tab->tableView.lock();
        auto cell = std::dynamic_pointer_cast<ContactUsCell>(table->cellForRow(IndexPath::forRow(0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->imageIconView.lock()->image(), nullptr);
        EXPECT_EQ(this->text(cell->titleLabel), c.title);
        UIApplication::shared().clearOpenedURLs();
        ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(0)));
        EXPECT_EQ(openedLinks(), std::vector<std::string>{c.opened});
    }

    // An absent contact list and an empty one both give zero rows.
    for (auto none : {std::optional<std::vector<ServiceContacts>>{},
                      std::optional<std::vector<ServiceContacts>>{std::vector<ServiceContacts>{}}}) {
        auto empty = std::make_shared<typename TypeParam::ContactsTab>();
        TypeParam::contacts(*empty) = none;
        this->show(empty);
        EXPECT_EQ(empty->tableView.lock()->numberOfRows(0), 0);
    }
}

// Lists the three tests above for a vertical's instantiation; each test defined here must also be
// named in this list.
REGISTER_TYPED_TEST_SUITE_P(ProviderTabsTests, ABranchShowsItsIconAndOpensOnlyALinkThatParsesOnEveryTap,
                            EveryContactTypeHasItsTitleIconAndLink,
                            AMissingIconLeavesTheRowWithoutImageButWorkingAndNoListShowsNoRows);

}  // namespace quil
