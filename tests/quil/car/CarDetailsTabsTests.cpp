/*
 * Tests three of the car details tabs. The brands tab turns each brand group into a collection
 * section with a header naming the group and one tag cell per brand. The branch row is loaded from
 * its layout file behind a skeleton, and its location icon shows or hides with each branch it is
 * given. Each contact type must map to a fixed icon name.
 */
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

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using CarDetailsTabsTests = CarDetailsFixture;

// Two groups become two sections, including a group with no brands, and headers are read back in
// section order so their names can be compared as one list.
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
    // The group with no brands still gets a section and a header, just with zero items.
    EXPECT_EQ(collection->numberOfItems(1), 0);
    std::vector<std::string> headers;
    for (int section = 0; section < 2; ++section) {
        auto header = std::dynamic_pointer_cast<HeaderBrandsCell>(
            collection->supplementaryView(UICollectionView::elementKindSectionHeader, IndexPath::forItem(0, section)));
        ASSERT_NE(header, nullptr) << section;
        headers.push_back(text(header->titleLabel));
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"A", "B"}));
    // The header logs this message once per instance. Two sections give 2, and building one
    // directly at 62 raises the count to 3, so the message comes from constructing the header and
    // not from the collection.
    EXPECT_EQ(count("hello there from SupView"), 2);
    std::vector<std::string> tags;
    for (int item = 0; item < 2; ++item)
        tags.push_back(text(std::dynamic_pointer_cast<CarServiceTagCell>(collection->cellForItem(IndexPath::forItem(item)))->nameLbl));
    EXPECT_EQ(tags, (std::vector<std::string>{"x", "y"}));

    // Picking a brand tag pushes nothing, so the tab stays on top.
    collection->simulateSelectItem(IndexPath::forItem(1));
    EXPECT_EQ(nav->topViewController(), tab);

    HeaderBrandsCell madeInCode;
    EXPECT_EQ(count("hello there from SupView"), 3);

    // Both an absent list and an empty list give zero sections. Each screen is popped so the next
    // one starts on the same stack.
    for (auto groups : {std::optional<std::vector<BrandType>>{}, std::optional<std::vector<BrandType>>{std::vector<BrandType>{}}}) {
        auto empty = std::make_shared<CarBrandsViewController>();
        empty->brandType = groups;
        show(empty);
        EXPECT_EQ(empty->collectionView.lock()->numberOfSections(), 0);
        nav->popViewController(false);
    }
}

TEST_F(CarDetailsTabsTests, AReusedBranchRowShowsTheIconOfItsNewBranchOnly) {
    CarBranchCell::registerWithLoader();
    // The cell must be registered with the loader before the layout can be built as a
    // CarBranchCell; otherwise the cast gives null.
    auto cell = std::dynamic_pointer_cast<CarBranchCell>(LayoutLoader::load(CarBranchCell::nibName, frameworkBundle(), nullptr));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), CarBranchCell::cellIdentifier);
    // A freshly loaded row starts with its skeleton animating and does not take touches until the
    // skeleton is hidden.
    EXPECT_TRUE(isSkeletonAnimated(*cell));
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    cell->hideSkeletonView();
    EXPECT_TRUE(cell->isUserInteractionEnabled());
    EXPECT_NE(cell->locImgView.lock()->image(), nullptr) << "the layout file names the host's image";
    // The icon follows only whether the branch has a location value. The next call, without one,
    // must hide it again, so a reused row does not keep its old branch's icon.
    cell->configureBranchesCell(branch("a", "b", "https://maps.example.com/?q=a"));
    EXPECT_FALSE(cell->locImgView.lock()->isHidden());
    cell->configureBranchesCell(branch("c", std::nullopt, std::nullopt));
    EXPECT_TRUE(cell->locImgView.lock()->isHidden());
    // A missing description is shown as empty text.
    EXPECT_EQ(text(cell->descLabel), "");
    // A tel link also shows the icon, so the link's scheme does not matter.
    cell->configureBranchesCell(branch("d", "e", "tel://0100"));
    EXPECT_FALSE(cell->locImgView.lock()->isHidden());
}

// The rows themselves are tested with every vertical's (ProviderTabsTests).
TEST_F(CarDetailsTabsTests, EveryContactTypeNamesItsIcon) {
    struct Case {
        ContactType type;
        const char* icon;
    };
    // Phone and Mobile share one icon, and Website uses changeLangProfile.
    for (const Case& c : {Case{ContactType::Facebook, "contactsFb"}, Case{ContactType::Instagram, "contactsInsta"},
                          Case{ContactType::Website, "changeLangProfile"}, Case{ContactType::Email, "mail"},
                          Case{ContactType::Phone, "contactsCall"}, Case{ContactType::Mobile, "contactsCall"}})
        EXPECT_EQ(CarContactVC::iconName(c.type), c.icon) << toString(c.type);
}

}  // namespace
}  // namespace quil
