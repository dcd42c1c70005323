#include "CarDetailsFixture.h"

#include "quil/car/branches-tab/CarBranchesViewController.h"
#include "quil/car/brands-tab/CarBrandsViewController.h"
#include "quil/car/brands-tab/HeaderBrandsCell.h"
#include "quil/car/contact-tab/CarContactVC.h"
#include "quil/car/services-tab/CarServiceTagCell.h"
#include "quil/ui/CarBranchCell.h"
#include "quil/ui/ContactUsCell.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UICollectionView.h"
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

class CarDetailsTabsTests : public CarDetailsFixture {
protected:
    template <typename Tab>
    std::shared_ptr<Tab> show(std::shared_ptr<Tab> tab) {
        nav->pushViewController(tab, false);
        tab->view()->layoutIfNeeded();
        return tab;
    }

    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text().value_or(""); }
};

ServiceBranch branch(std::optional<std::string> name, std::optional<std::string> area, std::optional<std::string> url) {
    ServiceBranch made;
    made.name = std::move(name);
    made.areaName = std::move(area);
    made.url = std::move(url);
    return made;
}

TEST_F(CarDetailsTabsTests, BrandGroupsAreSectionsWithTheirNameAsHeader) {
    auto tab = std::make_shared<CarBrandsViewController>();
    BrandType korean;
    korean.name = "A";
    korean.brands = std::vector<std::string>{"x", "y"};
    BrandType unnamedBrands;
    unnamedBrands.name = "B";
    tab->brandType = std::vector<BrandType>{korean, unnamedBrands};
    show(tab);
    auto collection = tab->collectionView.lock();
    ASSERT_EQ(collection->numberOfSections(), 2);
    EXPECT_EQ(collection->numberOfItems(0), 2);
    EXPECT_EQ(collection->numberOfItems(1), 0);
    std::vector<std::string> headers;
    for (int section = 0; section < 2; ++section) {
        auto header = std::dynamic_pointer_cast<HeaderBrandsCell>(
            collection->supplementaryView(UICollectionView::elementKindSectionHeader, IndexPath::forItem(0, section)));
        ASSERT_NE(header, nullptr) << section;
        headers.push_back(text(header->titleLabel));
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(count("hello there from SupView"), 2);
    std::vector<std::string> tags;
    for (int item = 0; item < 2; ++item)
        tags.push_back(text(std::dynamic_pointer_cast<CarServiceTagCell>(collection->cellForItem(IndexPath::forItem(item)))->nameLbl));
    EXPECT_EQ(tags, (std::vector<std::string>{"x", "y"}));

    collection->simulateSelectItem(IndexPath::forItem(1));
    EXPECT_EQ(nav->topViewController(), tab);

    HeaderBrandsCell madeInCode;
    EXPECT_EQ(count("hello there from SupView"), 3);

    for (auto groups : {std::optional<std::vector<BrandType>>{}, std::optional<std::vector<BrandType>>{std::vector<BrandType>{}}}) {
        auto empty = std::make_shared<CarBrandsViewController>();
        empty->brandType = groups;
        show(empty);
        EXPECT_EQ(empty->collectionView.lock()->numberOfSections(), 0);
        nav->popViewController(false);
    }
}

TEST_F(CarDetailsTabsTests, ABranchShowsItsIconAndOpensOnlyALinkThatParses) {
    struct Case {
        const char* what;
        ServiceBranch branch;
        const char* title;
        const char* area;
        bool icon;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"a map link", branch("Dokki", "Giza", "https://maps.example.com/?q=Dokki"), "Dokki", "Giza", true,
         "https://maps.example.com/?q=Dokki"},
        {"any scheme, unchanged", branch("Maadi", "Cairo", "geo:29.96,31.25"), "Maadi", "Cairo", true, "geo:29.96,31.25"},
        {"no link", branch("Smouha", "Alexandria", std::nullopt), "Smouha", "Alexandria", false, std::nullopt},
        {"an empty link", branch("Zayed", "Giza", ""), "Zayed", "Giza", false, std::nullopt},
        {"a link that does not parse", branch("Nasr", "Cairo", "maps for Nasr City"), "Nasr", "Cairo", false, std::nullopt},
        {"no names", branch(std::nullopt, std::nullopt, std::nullopt), "", "", false, std::nullopt},
    };
    std::vector<ServiceBranch> branches;
    for (const auto& c : cases) branches.push_back(c.branch);
    auto tab = std::make_shared<CarBranchesViewController>();
    tab->branches = branches;
    show(tab);
    auto table = tab->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), static_cast<int>(std::size(cases)));
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.what);
        const auto indexPath = IndexPath::forRow(static_cast<int>(row));
        table->scrollToRow(indexPath, UITableViewScrollPosition::none);
        auto cell = std::dynamic_pointer_cast<CarBranchCell>(table->cellForRow(indexPath));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(isSkeletonActive(*cell));
        EXPECT_EQ(text(cell->titleLabel), c.title);
        EXPECT_EQ(text(cell->descLabel), c.area);
        EXPECT_EQ(!cell->locImgView.lock()->isHidden(), c.icon);
        UIApplication::shared().clearOpenedURLs();
        ASSERT_TRUE(table->simulateSelectRow(indexPath));
        EXPECT_EQ(openedLinks(), c.opened ? std::vector<std::string>{*c.opened} : std::vector<std::string>{});
        if (c.opened) {
            EXPECT_TRUE(UIApplication::shared().openedURLs()[0].options.empty());
        }
        EXPECT_EQ(nav->topViewController(), tab);
    }
    for (auto none : {std::optional<std::vector<ServiceBranch>>{}, std::optional<std::vector<ServiceBranch>>{std::vector<ServiceBranch>{}}}) {
        auto empty = std::make_shared<CarBranchesViewController>();
        empty->branches = none;
        show(empty);
        EXPECT_EQ(empty->tableView.lock()->numberOfRows(0), 0);
    }
}

TEST_F(CarDetailsTabsTests, AReusedBranchRowShowsTheIconOfItsNewBranchOnly) {
    CarBranchCell::registerWithLoader();
    auto cell = std::dynamic_pointer_cast<CarBranchCell>(LayoutLoader::load(CarBranchCell::nibName, frameworkBundle(), nullptr));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), CarBranchCell::cellIdentifier);
    EXPECT_TRUE(isSkeletonAnimated(*cell));
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    cell->hideSkeletonView();
    EXPECT_TRUE(cell->isUserInteractionEnabled());
    EXPECT_NE(cell->locImgView.lock()->image(), nullptr) << "the layout file names the host's image";
    cell->configureBranchesCell(branch("a", "b", "https://maps.example.com/?q=a"));
    EXPECT_FALSE(cell->locImgView.lock()->isHidden());
    cell->configureBranchesCell(branch("c", std::nullopt, std::nullopt));
    EXPECT_TRUE(cell->locImgView.lock()->isHidden());
    EXPECT_EQ(text(cell->descLabel), "");
    cell->configureBranchesCell(branch("d", "e", "tel://0100"));
    EXPECT_FALSE(cell->locImgView.lock()->isHidden());
}

TEST_F(CarDetailsTabsTests, EveryContactTypeHasItsTitleIconAndLink) {
    struct Case {
        const char* value;
        ContactType type;
        const char* icon;
        const char* title;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"https://facebook.com/nile", ContactType::Facebook, "contactsFb", "Facebook page", "https://facebook.com/nile"},
        {"https://instagram.com/nile", ContactType::Instagram, "contactsInsta", "Instagram page",
         "https://instagram.com/nile"},
        {"www.nile.example", ContactType::Website, "changeLangProfile", "Web site", "www.nile.example"},
        {"info@nile.example", ContactType::Email, "mail", "E-mail", "mailto:info@nile.example"},
        {"+201001234567", ContactType::Phone, "contactsCall", "Telephone", "tel://+201001234567"},
        {"+201001234567", ContactType::Mobile, "contactsCall", "Mobile phone", "+201001234567"},
        {"0100 123 4567", ContactType::Phone, "contactsCall", "Telephone", std::nullopt},
    };
    std::vector<ServiceContacts> contacts;
    for (const auto& c : cases) contacts.push_back(ServiceContacts{c.value, c.type});
    auto tab = std::make_shared<CarContactVC>();
    tab->carContact = contacts;
    show(tab);
    auto table = tab->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), static_cast<int>(std::size(cases)));
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(std::string(c.value) + " " + toString(c.type));
        EXPECT_EQ(CarContactVC::iconName(c.type), c.icon);
        const auto indexPath = IndexPath::forRow(static_cast<int>(row));
        table->scrollToRow(indexPath, UITableViewScrollPosition::none);
        auto cell = std::dynamic_pointer_cast<ContactUsCell>(table->cellForRow(indexPath));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->titleLabel), c.title);
        EXPECT_EQ(text(cell->descLabel), c.value);
        ASSERT_NE(cell->imageIconView.lock()->image(), nullptr);
        EXPECT_EQ(cell->imageIconView.lock()->image()->name(), c.icon);
        UIApplication::shared().clearOpenedURLs();
        ASSERT_TRUE(table->simulateSelectRow(indexPath));
        EXPECT_EQ(openedLinks(), c.opened ? std::vector<std::string>{*c.opened} : std::vector<std::string>{});
    }
}

TEST_F(CarDetailsTabsTests, AMissingIconLeavesTheRowWithoutImageButWorking) {
    std::filesystem::remove(bundleDirectory() / "mail.png");
    auto tab = std::make_shared<CarContactVC>();
    tab->carContact = std::vector<ServiceContacts>{{"info@nile.example", ContactType::Email}};
    show(tab);
    auto table = tab->tableView.lock();
    auto cell = std::dynamic_pointer_cast<ContactUsCell>(table->cellForRow(IndexPath::forRow(0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->imageIconView.lock()->image(), nullptr);
    EXPECT_EQ(text(cell->titleLabel), "E-mail");
    ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(0)));
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"mailto:info@nile.example"});

    for (auto none : {std::optional<std::vector<ServiceContacts>>{}, std::optional<std::vector<ServiceContacts>>{std::vector<ServiceContacts>{}}}) {
        auto empty = std::make_shared<CarContactVC>();
        empty->carContact = none;
        show(empty);
        EXPECT_EQ(empty->tableView.lock()->numberOfRows(0), 0);
    }
}

}  // namespace
}  // namespace quil
