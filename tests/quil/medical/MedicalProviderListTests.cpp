// The medical provider list against the sandbox: the request, the rows in English and Arabic,
// paging to the end, a retried further page and an empty first page.
#include "MedicalScreenFixture.h"

#include "quil/medical/providers/AllMedicalCell.h"
#include "quil/medical/providers/AllMedicalProviderTabVC.h"
#include "quil/medical/providers/AllMedicalProvidersPresenter.h"

#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// Every provider request goes to this sandbox path; queriesTo lists the query strings sent to it
// in order.
constexpr const char* providersPath = "/Categories/getProvidersv2";

// The defaulted == compares all four texts; PrintTo lets gtest print a mismatched row readably.
struct RowTexts {
    std::string name, speciality, rate, price;
    bool operator==(const RowTexts&) const = default;
};

void PrintTo(const RowTexts& row, std::ostream* out) {
    *out << "{" << row.name << " | " << row.speciality << " | " << row.rate << " | " << row.price << "}";
}

class MedicalProviderListTests : public MedicalScreenFixture {
protected:
    void open() {
        vc = std::make_shared<AllMedicalProviderTabVC>();
        nav->pushViewController(vc, true);
        table = vc->allMedicalTableView();
        ASSERT_NE(table, nullptr);
    }

    // Waits for the presenter's first-page log line, then drains pending requests and image loads
    // so the rows no longer change.
    void openLoaded() {
        open();
        ASSERT_TRUE(runUntil([&] { return logged("FROM DID Load"); }));
        drainRequestsAndImages();
    }

    // Assumes the screen's presenter is an AllMedicalProvidersPresenter.
    AllMedicalProvidersPresenter& presenter() { return static_cast<AllMedicalProvidersPresenter&>(*vc->presenter); }

    int rows() { return rowsOf(*table); }

    // Scrolls first so the table makes the cell, lays it out, then casts; the result is null if
    // the cell is not an AllMedicalCell.
    std::shared_ptr<AllMedicalCell> row(int index) {
        table->scrollToRow(IndexPath::forRow(index), UITableViewScrollPosition::none);
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<AllMedicalCell>(table->cellForRow(IndexPath::forRow(index)));
    }

    // "-" marks a label with no text, so it differs from a label showing empty text.
    RowTexts texts(int index) {
        auto cell = row(index);
        return {textOf(cell->docName).value_or("-"), textOf(cell->catName).value_or("-"),
                textOf(cell->rate).value_or("-"), textOf(cell->price).value_or("-")};
    }

    // Waits until the presenter has stopped fetching, so a further page has either arrived or
    // failed.
    void showLastRow() {
        showLastRowOf(*table, [&] { return !presenter().isfeatching; });
    }

    std::shared_ptr<AllMedicalProviderTabVC> vc;
    std::shared_ptr<UITableView> table;
};

// Before the first page there are no rows and both the empty-state container and the total count
// label are hidden; the first request asks page 1 with ten rows, which arrive 150 points tall and
// interactive, not skeletons.
TEST_F(MedicalProviderListTests, AsksForCategorySevenAndShowsNoRowsUntilTheFirstPage) {
    open();
    EXPECT_EQ(rows(), 0) << "no placeholder rows once the presenter exists";
    EXPECT_TRUE(vc->containerView()->isHidden());
    EXPECT_TRUE(vc->totalResultCountLbl()->isHidden());
    ASSERT_TRUE(runUntil([&] { return logged("FROM DID Load"); }));
    EXPECT_EQ(queriesTo(providersPath), std::vector<std::string>{"categoryId=7&page=1&pageSize=10"});
    EXPECT_EQ(rows(), 10);
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(1)).height(), 150);
    auto first = row(0);
    EXPECT_FALSE(isSkeletonActive(*first));
    EXPECT_TRUE(first->isUserInteractionEnabled());
}

// Only the price changes with the language; names, specialities and rates match in both.
TEST_F(MedicalProviderListTests, RowsShowTheirTextsInOrderInEnglishAndArabic) {
    struct LanguageCase {
        const char* language;
        std::vector<RowTexts> rows;
    };
    const std::vector<LanguageCase> cases = {
        {"en",
         {{"Dr. Amal Hassan", "Dentist", "4.5", "1,500EGP/Month"},
          {"Dr. Karim Nabil", "Ophthalmologist", "1.0", "12,500EGP/Month"},
          {"Nile Hospital", "General hospital", "4.0", "2EGP/Month"},
          {"Dr. Salma Adel", "Dermatologist", "3.7", "4EGP/Month"},
          {"Dr. Omar Fathy", "Orthopaedic surgeon", "5.0", "1,234EGP/Month"}}},
        {"ar",
         {{"Dr. Amal Hassan", "Dentist", "4.5", "١,٥٠٠جنيه/شهر"},
          {"Dr. Karim Nabil", "Ophthalmologist", "1.0", "١٢,٥٠٠جنيه/شهر"},
          {"Nile Hospital", "General hospital", "4.0", "٢جنيه/شهر"},
          {"Dr. Salma Adel", "Dermatologist", "3.7", "٤جنيه/شهر"},
          {"Dr. Omar Fathy", "Orthopaedic surgeon", "5.0", "١,٢٣٤جنيه/شهر"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        openLoaded();
        for (std::size_t index = 0; index < c.rows.size(); ++index)
            EXPECT_EQ(texts(static_cast<int>(index)), c.rows[index]) << index;
        if (std::string(c.language) == "ar") {
            // Mirrored geometry: the picture sits at the right edge, the texts to its left.
            auto cell = row(0);
            // Both frames are converted into a common ancestor, so the picture's right edge can be
            // compared with the table's width less 16.
            const auto picture = cell->docImg.lock()->convertToAncestor(cell->docImg.lock()->bounds());
            const auto name = cell->docName.lock()->convertToAncestor(cell->docName.lock()->bounds());
            EXPECT_EQ(picture.maxX(), table->frame().width() - 16);
            EXPECT_LT(name.maxX(), picture.minX());
        }
        // Popping lets the next language open a fresh screen.
        nav->popViewController(false);
    }
}

// Types 1 and 3 with an image that cannot load fall back to doctorAvatar, type 2 without an image
// to hospitalAvatar.
TEST_F(MedicalProviderListTests, APictureThatCannotLoadShowsTheAvatarOfItsType) {
    server.scriptNextReply(providersPath, ScriptedReply::reply(200, R"({"status": true, "totalPages": 1, "data": [
        {"startFrom": 1, "id": "a", "type": 1, "image": "uploads/none.png"},
        {"startFrom": 1, "id": "b", "type": 2},
        {"startFrom": 1, "id": "c", "type": 3, "image": "uploads/none.png"},
        {"startFrom": 1, "id": "d", "image": "uploads/medical/clinics.png"}]})"));
    openLoaded();
    ASSERT_EQ(rows(), 4);
    // The last one loads its own picture.
    const std::vector<std::string> expected = {"doctorAvatar", "hospitalAvatar", "doctorAvatar", "data"};
    for (int index = 0; index < 4; ++index) {
        auto picture = row(index)->docImg;
        // Pictures load asynchronously, so each row waits until any image is set before its name
        // is read.
        ASSERT_TRUE(runUntil([&] { return picture.lock()->image() != nullptr; })) << index;
        EXPECT_EQ(imageName(picture), expected[static_cast<std::size_t>(index)]) << index;
    }
}

// A negative price keeps its sign and still gets thousands separators.
TEST_F(MedicalProviderListTests, ANegativeStartingPriceShowsAsSent) {
    server.scriptNextReply(providersPath, ScriptedReply::reply(200, R"({"status": true, "totalPages": 1, "data": [
        {"startFrom": -100000, "id": "a", "name": "Dr. Minus", "rate": 4},
        {"startFrom": 2500, "id": "b", "name": "Dr. Plus", "rate": 3}]})"));
    openLoaded();
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(texts(0).price, "-100,000EGP/Month");
    EXPECT_EQ(texts(0).name, "Dr. Minus");
    EXPECT_EQ(texts(0).rate, "4.0");
    EXPECT_EQ(texts(1).price, "2,500EGP/Month");
}

// The height constraint on the search field has constant 44 and the laid-out field is 44 tall.
TEST_F(MedicalProviderListTests, TheLayoutSizesTheSearchFieldThroughTheSearchViewHeightOutlet) {
    open();
    const auto height = vc->searchViewHeight();
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->firstItem(), vc->searchTextField());
    EXPECT_EQ(height->attribute(), NSLayoutConstraint::Attribute::height);
    EXPECT_EQ(height->constant(), 44);
    EXPECT_EQ(vc->searchTextField()->frame().height(), 44);
}

// The sandbox's default pages give 10, 10 and 4 rows; showing row 24 asks nothing more and hides
// the footer, so only two further pages are logged.
TEST_F(MedicalProviderListTests, PagesToTheEndAndAsksNoFurther) {
    openLoaded();
    showLastRow();
    EXPECT_EQ(rows(), 20);
    showLastRow();
    EXPECT_EQ(rows(), 24);
    EXPECT_EQ(texts(23).name, "Nasr City Clinics");
    showLastRow();
    EXPECT_EQ(queriesTo(providersPath),
              (std::vector<std::string>{"categoryId=7&page=1&pageSize=10", "categoryId=7&page=2&pageSize=10",
                                        "categoryId=7&page=3&pageSize=10"}));
    EXPECT_TRUE(table->tableFooterView()->isHidden());
    EXPECT_EQ(count("FROM LOAD MORE"), 2);
}

// A 500 for page 2 leaves ten rows, clears fetching and hides the footer; showing the last row
// again asks page 2 a second time.
TEST_F(MedicalProviderListTests, AFailedFurtherPageIsAskedAgainWhenTheLastRowShowsAgain) {
    openLoaded();
    server.scriptNextReply(providersPath, ScriptedReply::reply(500));
    showLastRow();
    EXPECT_EQ(rows(), 10);
    EXPECT_FALSE(presenter().isfeatching);
    EXPECT_TRUE(table->tableFooterView()->isHidden());
    showLastRow();
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(queriesTo(providersPath),
              (std::vector<std::string>{"categoryId=7&page=1&pageSize=10", "categoryId=7&page=2&pageSize=10",
                                        "categoryId=7&page=2&pageSize=10"}));
}

// An empty first page hides the table and shows the empty state; a provider without startFrom
// fails to decode, and that failed first page leaves the table shown and the empty state hidden.
TEST_F(MedicalProviderListTests, AnEmptyFirstPageShowsTheEmptyStateAndAFailedOneKeepsTheScreen) {
    server.scriptNextReply(providersPath, ScriptedReply::reply(200, R"({"status": true, "data": []})"));
    openLoaded();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(vc->containerView()->isHidden());
    nav->popViewController(false);

    server.scriptNextReply(providersPath, ScriptedReply::reply(200, R"({"status": true, "data": [{"id": "x"}]})"));
    open();
    ASSERT_TRUE(runUntil([&] {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("error ", 0) == 0; });
    }));
    drainRequestsAndImages();
    // Counts over the whole test, so only the first screen's page was handled.
    EXPECT_EQ(count("FROM DID Load"), 1) << "only the first screen's page arrived";
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(vc->containerView()->isHidden());
}

// Typing and Return only resign the keyboard and run no search; appearing again clears the text
// while the loaded rows stay. Picking result 1 of the two matches for "nile" writes "Nile
// Hospital" into the field.
TEST_F(MedicalProviderListTests, TheSearchFieldClearsOnEveryAppearanceAndOnlyHidesItsKeyboard) {
    openLoaded();
    auto field = vc->searchTextField();
    ASSERT_NE(field, nullptr);
    field->simulateTyping("amal");
    EXPECT_TRUE(field->isFirstResponder());
    field->simulateReturnKey();
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(rows(), 10) << "no search is run";
    nav->pushViewController(std::make_shared<UIViewController>(), false);
    nav->popViewController(false);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(rows(), 10) << "the loaded list stays";

    vc->searchMedicalListInit({OperationsListOwner{"1", "Nile Hospital", std::nullopt, 2, std::nullopt},
                               OperationsListOwner{"2", "Nile Clinic", std::nullopt, 1, std::nullopt}});
    field->simulateTyping("nile");
    ASSERT_EQ(field->filteredResults().size(), 2u);
    EXPECT_TRUE(field->simulatePickResult(1));
    EXPECT_EQ(field->text(), "Nile Hospital");
}

// The filter button logs a line and pushes nothing.
TEST_F(MedicalProviderListTests, TheFilterButtonOnlyPrints) {
    openLoaded();
    vc->filterBtn(nullptr);
    EXPECT_TRUE(logged("FILTER PRESSED"));
    EXPECT_EQ(nav->topViewController(), vc);
}

}  // namespace
}  // namespace quil
