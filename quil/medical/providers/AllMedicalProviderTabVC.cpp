/*
 * The medical providers tab binds six outlets and the filter action, builds its module when the
 * view loads and then lets the presenter start; rows come through listedRows and fillRow.
 * initalSetup hides the empty-state view and the count label, sizes rows from their content with
 * an estimate, and makes the screen the search field's delegate. searchMedicalListInit styles the
 * search field and gives it the providers' names as suggestions, sorted and without duplicates.
 * Pressing return in the field only dismisses the keyboard, and the filter button only logs.
 */
#include "quil/medical/providers/AllMedicalProviderTabVC.h"

#include "quil/medical/EmptyState.h"
#include "quil/medical/providers/AllMedicalProvidersConfigurator.h"
#include "quil/ui/AppFontName.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UIFont.h"

#include <map>

namespace quil {

namespace {
constexpr CGFloat suggestionsFontSize = 14;
constexpr int maximumSuggestions = 15;
constexpr CGFloat searchFieldCornerRadius = 10;
constexpr UIColor suggestionsColor = UIColor::rgb255(42, 52, 115);
}  // namespace

// Keeps the platform's default presentation style: the screen is only ever pushed.
AllMedicalProviderTabVC::AllMedicalProviderTabVC() : UIViewController("AllMedicalProviderTabVC", frameworkBundle()) {
    // Both classes are registered before any layout that names them is loaded.
    AllMedicalCell::registerWithLoader();
    SearchTextField::registerWithLoader();
    declareOutlet("allMedicalTableView", allMedicalTableView_);
    declareOutlet("totalResultCountLbl", totalResultCountLbl_);
    declareOutlet("containerView", containerView_);
    declareOutlet("searchTextField", searchTextField_);
    declareOutlet("searchViewHeight", searchViewHeight_);
    declareOutlet("totalCountLbl", totalCountLbl_);
    declareAction("filterBtn", [this](const std::shared_ptr<UIView>& sender) { filterBtn(sender); });
}

std::shared_ptr<AllMedicalProviderTabVC> AllMedicalProviderTabVC::fromCoder() { fatalInitCoder(); }

std::shared_ptr<AllMedicalProviderTabVC> AllMedicalProviderTabVC::self() {
    // shared_from_this returns the base type, so the cast recovers the screen's own type for the
    // configurator and the delegate.
    return std::static_pointer_cast<AllMedicalProviderTabVC>(shared_from_this());
}

void AllMedicalProviderTabVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The row layout is registered here, before the module exists, rather than in initalSetup.
    registerCell();
    AllMedicalProvidersConfigurator().configure(self());
    if (presenter) presenter->viewDidLoad();
}

void AllMedicalProviderTabVC::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // Each appearance clears the search text, so a query typed before leaving the screen is gone
    // on return.
    if (auto field = searchTextField()) field->setText("");
}

void AllMedicalProviderTabVC::initalSetup() {
    if (auto container = containerView()) container->setHidden(true);
    if (auto table = allMedicalTableView()) {
        table->setEstimatedRowHeight(estimatedRowHeight);
        // Automatic row height together with the estimate lets each row size itself to its
        // content.
        table->setRowHeight(UITableView::automaticDimension);
    }
    if (auto label = totalResultCountLbl()) label->setHidden(true);
    // The field gets the screen as its delegate, and textFieldShouldReturn below handles the
    // return key.
    if (auto field = searchTextField()) field->setDelegate(self());
}

void AllMedicalProviderTabVC::searchMedicalListInit(const std::vector<OperationsListOwner>& searchResultObj) {
    auto field = searchTextField();
    if (!field) return;
    // The dark theme is copied in first, so the colour and font set below replace only those parts
    // of it.
    field->theme = SearchTextFieldTheme::darkTheme();
    field->theme.bgColor = suggestionsColor;
    // A host without the font keeps the theme's own.
    if (auto font = UIFont::named(AppFontName::regular, suggestionsFontSize)) field->theme.font = font;
    field->maxNumberOfResults = maximumSuggestions;
    field->layer()->cornerRadius = searchFieldCornerRadius;
    // Without a selection handler a pick puts the suggestion's title into the field.
    field->itemSelectionHandler = nullptr;
    // A later owner with the same name replaces an earlier one.
    std::map<std::string, std::string> typeAndIdByName;
    // std::map keeps its keys sorted, so the suggestions come out in name order; for example,
    // owners "b", "a", "b" give "a", "b".
    for (const auto& owner : searchResultObj) typeAndIdByName[owner.name] = std::to_string(owner.type) + owner.id;
    std::vector<std::string> names;
    names.reserve(typeAndIdByName.size());
    for (const auto& entry : typeAndIdByName) names.push_back(entry.first);
    field->filterStrings(names);
}

void AllMedicalProviderTabVC::registerCell() {
    if (auto table = allMedicalTableView()) table->registerNib(cellName, frameworkBundle(), cellID);
}

void AllMedicalProviderTabVC::filterBtn(const std::shared_ptr<UIView>&) { print("FILTER PRESSED"); }

void AllMedicalProviderTabVC::showHideEmptyView() {
    EmptyState::showFor(tableData, allMedicalTableView(), containerView());
}

bool AllMedicalProviderTabVC::textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) {
    // After the keyboard is dismissed, returning true lets the field carry out its usual return
    // handling.
    if (textField) textField->resignFirstResponder();
    return true;
}

std::optional<int> AllMedicalProviderTabVC::listedRows() const {
    // nullopt tells PagedTable that there is no presenter yet.
    if (!presenter) return std::nullopt;
    return presenter->providersCount();
}

// Without a presenter only the skeleton goes; while the presenter holds no provider the row stays
// as loaded.
void AllMedicalProviderTabVC::fillRow(AllMedicalCell& cell, int row) {
    if (!presenter) {
        cell.hideSkeletonView();
        return;
    }
    if (presenter->providersCount() == 0) return;
    // The skeleton comes off and touches turn on before the presenter writes the row's texts.
    cell.hideSkeletonView();
    presenter->configureCell(cell, row);
}

}  // namespace quil
