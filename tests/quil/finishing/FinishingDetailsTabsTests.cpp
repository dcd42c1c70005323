/*
 * Tests the branches and contacts tabs on their own, without the details page. Each test sets a
 * tab's list directly, pushes it with `show` so the table lays out its rows, then reads the cells
 * and simulates taps. Taps are checked through the links recorded by `UIApplication::shared()`,
 * read with the fixture's `openedLinks` and cleared before each row. The checks cover each row's
 * texts and icon, which taps open a link and what that link is, and that an absent or empty list
 * shows no rows.
 */
#include "FinishingPageFixture.h"

#include "quil/finishing/provider-page/branches-tab/FinishingBranchesViewController.h"
#include "quil/finishing/provider-page/contact-tab/FinishingContactVC.h"
#include "quil/ui/CarBranchCell.h"
#include "quil/ui/ContactUsCell.h"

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
namespace {

class FinishingDetailsTabsTests : public FinishingPageFixture {
protected:
    // Pushing and then laying out makes the table load its rows before a test reads cells.
    template <typename Tab>
    std::shared_ptr<Tab> show(std::shared_ptr<Tab> tab) {
        nav->pushViewController(tab, false);
        tab->view()->layoutIfNeeded();
        return tab;
    }

    // An unset label text counts as an empty string.
    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text().value_or(""); }
};

ServiceBranch branch(std::optional<std::string> name, std::optional<std::string> area, std::optional<std::string> url) {
    ServiceBranch made;
    made.name = std::move(name);
    made.areaName = std::move(area);
    made.url = std::move(url);
    return made;
}

TEST_F(FinishingDetailsTabsTests, ABranchShowsItsIconAndOpensOnlyALinkThatParses) {
    struct Case {
        const char* what;
        ServiceBranch branch;
        const char* title;
        const char* area;
        bool icon;
        std::optional<std::string> opened;
    };
    // A link that parses is opened exactly as given, whatever its scheme. A missing, empty or
    // unparsable link hides the location icon and opens nothing, and missing names show as empty
    // texts.
    const Case cases[] = {
        {"a map link", branch("Dokki", "Giza", "https://maps.example.com/?q=Dokki"), "Dokki", "Giza", true,
         "https://maps.example.com/?q=Dokki"},
        {"any scheme, unchanged", branch("Maadi", "Cairo", "geo:29.96,31.25"), "Maadi", "Cairo", true, "geo:29.96,31.25"},
        {"no link", branch("Smouha", "Alexandria", std::nullopt), "Smouha", "Alexandria", false, std::nullopt},
        {"a link that does not parse", branch("Nasr", "Cairo", "maps for Nasr"), "Nasr", "Cairo", false, std::nullopt},
        {"no names", branch(std::nullopt, std::nullopt, ""), "", "", false, std::nullopt},
    };
    std::vector<ServiceBranch> branches;
    for (const auto& c : cases) branches.push_back(c.branch);
    auto tab = std::make_shared<FinishingBranchesViewController>();
    tab->branches = branches;
    show(tab);
    auto table = tab->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), static_cast<int>(std::size(cases)));
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.what);
        const auto indexPath = IndexPath::forRow(static_cast<int>(row));
        auto cell = std::dynamic_pointer_cast<CarBranchCell>(table->cellForRow(indexPath));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(isSkeletonActive(*cell));
        EXPECT_EQ(text(cell->titleLabel), c.title);
        EXPECT_EQ(text(cell->descLabel), c.area);
        EXPECT_EQ(!cell->locImgView.lock()->isHidden(), c.icon);
        // Clearing before each row means `openedLinks` holds only what this row's taps opened.
        UIApplication::shared().clearOpenedURLs();
        ASSERT_TRUE(table->simulateSelectRow(indexPath));
        // Each tap opens the link again, and the tab stays on top of the stack.
        ASSERT_TRUE(table->simulateSelectRow(indexPath)) << "every tap opens again";
        const auto twice = c.opened ? std::vector<std::string>{*c.opened, *c.opened} : std::vector<std::string>{};
        EXPECT_EQ(openedLinks(), twice);
        EXPECT_EQ(nav->topViewController(), tab);
    }
    // An absent list and an empty one both give zero rows and no placeholder cells.
    for (auto none : {std::optional<std::vector<ServiceBranch>>{},
                      std::optional<std::vector<ServiceBranch>>{std::vector<ServiceBranch>{}}}) {
        auto empty = std::make_shared<FinishingBranchesViewController>();
        empty->branches = none;
        show(empty);
        EXPECT_EQ(empty->tableView.lock()->numberOfRows(0), 0);
        EXPECT_TRUE(empty->tableView.lock()->visibleCells().empty()) << "no placeholder rows";
    }
}

TEST_F(FinishingDetailsTabsTests, EveryContactTypeHasItsTitleIconAndLink) {
    struct Case {
        const char* value;
        ContactType type;
        const char* icon;
        const char* title;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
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
    std::vector<ServiceContacts> contacts;
    for (const auto& c : cases) contacts.push_back(ServiceContacts{c.value, c.type});
    auto tab = std::make_shared<FinishingContactVC>();
    tab->finishingContacts = contacts;
    show(tab);
    auto table = tab->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), static_cast<int>(std::size(cases)));
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(std::string(c.value) + " " + toString(c.type));
        const auto indexPath = IndexPath::forRow(static_cast<int>(row));
        // Brings each row into view before its cell is read, so all eight rows can be checked.
        table->scrollToRow(indexPath, UITableViewScrollPosition::none);
        auto cell = std::dynamic_pointer_cast<ContactUsCell>(table->cellForRow(indexPath));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(isSkeletonActive(*cell));
        EXPECT_EQ(text(cell->titleLabel), c.title);
        EXPECT_EQ(text(cell->descLabel), c.value);
        ASSERT_NE(cell->imageIconView.lock()->image(), nullptr);
        EXPECT_EQ(cell->imageIconView.lock()->image()->name(), c.icon);
        UIApplication::shared().clearOpenedURLs();
        ASSERT_TRUE(table->simulateSelectRow(indexPath));
        EXPECT_EQ(openedLinks(), c.opened ? std::vector<std::string>{*c.opened} : std::vector<std::string>{});
    }
}

TEST_F(FinishingDetailsTabsTests, AMissingIconLeavesTheRowWithoutImageButWorkingAndNoListShowsNoRows) {
    // With the icon file gone from the bundle, the row has no image, but its title and its tap
    // still work.
    std::filesystem::remove(bundleDirectory() / "contactsCall.png");
    auto tab = std::make_shared<FinishingContactVC>();
    tab->finishingContacts = std::vector<ServiceContacts>{{"01001234101", ContactType::Mobile}};
    show(tab);
    auto table = tab->tableView.lock();
    auto cell = std::dynamic_pointer_cast<ContactUsCell>(table->cellForRow(IndexPath::forRow(0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->imageIconView.lock()->image(), nullptr);
    EXPECT_EQ(text(cell->titleLabel), "Mobile phone");
    ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(0)));
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"01001234101"});

    // An absent or empty contact list gives no rows.
    for (auto none : {std::optional<std::vector<ServiceContacts>>{},
                      std::optional<std::vector<ServiceContacts>>{std::vector<ServiceContacts>{}}}) {
        auto empty = std::make_shared<FinishingContactVC>();
        empty->finishingContacts = none;
        show(empty);
        EXPECT_EQ(empty->tableView.lock()->numberOfRows(0), 0);
    }
}

}  // namespace
}  // namespace quil
