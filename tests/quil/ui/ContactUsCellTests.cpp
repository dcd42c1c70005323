/*
 * Tests for ContactUsCell, built from its layout file. They check that a freshly loaded cell has
 * its label and icon outlets and its reuse identifier, and that it starts with an animated
 * skeleton and touches off. Hiding the skeleton turns touches back on, and configureCell then
 * fills the labels from a ServiceContacts record. A table view that registers the same layout and
 * dequeues three rows gets cells still in the skeleton state, so it refuses to select them.
 */
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/widgets/SkeletonView.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/ui/ContactUsCell.h"
#include "quil/ui/ToolkitClasses.h"
#include "resources/FrameworkBundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quil {
namespace {

// Registers the toolkit classes before loading so the loader can build views by class name; the
// cast yields null when the layout's root is not a ContactUsCell, which each test catches with
// ASSERT_NE.
std::shared_ptr<ContactUsCell> loadCell() {
    ToolkitClasses::registerAll();
    return std::dynamic_pointer_cast<ContactUsCell>(LayoutLoader::load(ContactUsCell::nibName, frameworkBundle(), nullptr));
}

TEST(ContactUsCell, LoadsWithItsOutletsAndTheSkeletonWithTouchesOff) {
    auto cell = loadCell();
    ASSERT_NE(cell, nullptr);
    // The outlets are weak pointers, so lock() returns null when an outlet was never connected or
    // its view has gone.
    EXPECT_NE(cell->titleLabel.lock(), nullptr);
    EXPECT_NE(cell->descLabel.lock(), nullptr);
    EXPECT_NE(cell->imageIconView.lock(), nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "ContactUsCell");
    EXPECT_TRUE(isSkeletonActive(*cell));
    EXPECT_TRUE(isSkeletonAnimated(*cell));
    // While the skeleton shows, both the interaction flag and the input check are off, so neither
    // taps nor other input reach the cell.
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    EXPECT_FALSE(cell->canReceiveInput());
}

TEST(ContactUsCell, HidingTheSkeletonTurnsTouchesOnAndConfiguringFillsTheLabels) {
    auto cell = loadCell();
    ASSERT_NE(cell, nullptr);
    cell->hideSkeletonView();
    EXPECT_FALSE(isSkeletonActive(*cell));
    EXPECT_TRUE(cell->isUserInteractionEnabled());
    // A Phone record puts the fixed word "Phone" in the title and the raw value in the
    // description, with no icon image.
    ServiceContacts phone;
    phone.type = ContactType::Phone;
    phone.value = "0123";
    cell->configureCell(phone);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "Phone");
    EXPECT_EQ(cell->descLabel.lock()->text(), "0123");
    EXPECT_EQ(cell->imageIconView.lock()->image(), nullptr);
    // The brace form sets the value first, then the type, and the title follows the new type.
    cell->configureCell(ServiceContacts{"https://fb.example/q", ContactType::Facebook});
    EXPECT_EQ(cell->titleLabel.lock()->text(), "Facebook");
    EXPECT_FALSE(isSkeletonActive(*cell)) << "a configured row stays without skeleton";
}

// Data source with a fixed three rows that keeps every dequeued cell so the test can inspect them
// after layout; the cast stores null for a cell that is not a ContactUsCell, which the loop
// rejects.
class Contacts : public UITableViewDataSource {
public:
    int numberOfRowsInSection(UITableView&, int) override { return 3; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        auto cell = table.dequeueReusableCell(ContactUsCell::cellIdentifier, indexPath);
        made.push_back(std::dynamic_pointer_cast<ContactUsCell>(cell));
        return cell;
    }
    std::vector<std::shared_ptr<ContactUsCell>> made;
};

TEST(ContactUsCell, ATableRegistersAndDequeuesItFromTheLayoutFile) {
    ToolkitClasses::registerAll();
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 375, 600));
    auto contacts = std::make_shared<Contacts>();
    // The layout is registered before the data source is set, and layoutIfNeeded is what asks for
    // the rows; three rows of 64 points take 192 of the 600-point height.
    table->registerNib(ContactUsCell::nibName, frameworkBundle(), ContactUsCell::cellIdentifier);
    table->setDataSource(contacts);
    table->setRowHeight(64);
    table->layoutIfNeeded();
    ASSERT_EQ(contacts->made.size(), 3u);
    for (const auto& cell : contacts->made) {
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(isSkeletonActive(*cell));
        // A false result means the table refused the selection; the row's index path comes back
        // from the cell itself.
        EXPECT_FALSE(table->simulateSelectRow(*table->indexPathForCell(*cell))) << "no touches while the skeleton shows";
    }
}

}  // namespace
}  // namespace quil
