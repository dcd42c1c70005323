/*
 * Drives the wedding filter screen. The constructor binds the layout's outlets and button actions
 * by name; viewDidLoad starts the presenter, which calls back initalSetup and then the update
 * methods with the reply's lists. City and sub-category picks go through DropDownChoices into
 * selectedCityId and selectedCatId, while the name field's suggestions come from the provider
 * list. The filter button hands the typed name and both ids to the presenter; clear resets choices
 * and fields; dismiss cancels requests and pops. Callbacks capture the screen weakly, so a pending
 * drop-down or suggestion handler never keeps it alive.
 */
#include "quil/wedding/filter/WeddingFilterVC.h"

#include "quil/core/ElementAt.h"
#include "quil/core/localization/Localized.h"
#include "quil/ui/AppFontName.h"
#include "quil/ui/DropDownStyle.h"
#include "quil/ui/ToolkitClasses.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UINavigationController.h"

#include <set>

namespace quil {

namespace {
constexpr CGFloat nameFieldCornerRadius = 10;
constexpr CGFloat nameFieldFontSize = 14;
}  // namespace

// The toolkit classes and SearchTextField are registered, and outlets and actions declared, here
// in the constructor, so all of it is in place before the layout file is loaded and bound by name.
WeddingFilterVC::WeddingFilterVC() : UIViewController("WeddingFilterVC", frameworkBundle()) {
    ToolkitClasses::registerAll();
    SearchTextField::registerWithLoader();
    declareOutlet("cityView", cityView);
    declareOutlet("subCatView", subCatView);
    declareOutlet("searchTextField", searchTextField);
    declareOutlet("cityTxtField", cityTxtField);
    declareOutlet("subCatTxtField", subCatTxtField);
    declareOutlet("titleLbl", titleLbl);
    // The sender arrives as a UIView; the cast gives null for a non-button, which dismissBtn
    // ignores anyway.
    declareAction("dismissBtn", [this](const std::shared_ptr<UIView>& sender) {
        dismissBtn(std::dynamic_pointer_cast<UIButton>(sender));
    });
    declareAction("cityBtnPressed", [this](const std::shared_ptr<UIView>& sender) { cityBtnPressed(sender); });
    declareAction("subCatBtnPressed", [this](const std::shared_ptr<UIView>& sender) { subCatBtnPressed(sender); });
    declareAction("searchBtnPressed", [this](const std::shared_ptr<UIView>& sender) { searchBtnPressed(sender); });
    // Action names must match the layout file exactly, including "clearFIlterBtn".
    declareAction("clearFIlterBtn", [this](const std::shared_ptr<UIView>& sender) { clearFIlterBtn(sender); });
}

std::shared_ptr<WeddingFilterVC> WeddingFilterVC::fromCoder() { fatalInitCoder(); }

// Requires the screen to be owned by a std::shared_ptr; the cast assumes that owner is a
// WeddingFilterVC.
std::shared_ptr<WeddingFilterVC> WeddingFilterVC::self() {
    return std::static_pointer_cast<WeddingFilterVC>(shared_from_this());
}

void WeddingFilterVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Switched off on the navigation controller itself, so it stays off for screens shown after
    // this one too.
    if (auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->setEnabled(false);
    if (auto label = titleLbl.lock()) label->setText(localized("filter.btn"));
    // Without a configured presenter the screen stays empty: no drop-down setup, no request.
    if (presenter) presenter->viewDidLoad();
}

void WeddingFilterVC::initalSetup() {
    cityDropDownInit();
    categoryDropDownInit();
}

void WeddingFilterVC::cityDropDownInit() {
    cityDropDown->setAnchorView(cityView.lock());
    dropDownStyle(*cityDropDown);
}

void WeddingFilterVC::categoryDropDownInit() {
    subCatDropDown->setAnchorView(subCatView.lock());
    dropDownStyle(*subCatDropDown);
}

void WeddingFilterVC::showError(const CustomError&) {}

void WeddingFilterVC::updateCities(const std::vector<Cities>& cities) {
    // The copy is kept; fill receives the entries, the drop-down and citiesDict, and the entry
    // order it records is what a later pick uses to find an id by index.
    this->cities = cities;
    cityChoices_.fill(DropDownChoices::entriesOf(cities), *cityDropDown, citiesDict);
}

void WeddingFilterVC::updateCategories(const std::vector<WeddingCategory>& categories) {
    this->categories = categories;
    categoryChoices_.fill(DropDownChoices::entriesOf(categories), *subCatDropDown, categoriesDict);
}

void WeddingFilterVC::updateProviderList(const std::vector<WeedingProviderList>& weddingProviderList) {
    searchProviderInit(weddingProviderList);
}

void WeddingFilterVC::searchProviderInit(const std::vector<WeedingProviderList>& searchResultObj) {
    auto field = searchTextField.lock();
    if (!field) return;
    // The theme is replaced whole before its background is changed; the reverse order would lose
    // suggestionsColor.
    field->theme = SearchTextFieldTheme::darkTheme();
    field->theme.bgColor = suggestionsColor;
    field->layer()->cornerRadius = nameFieldCornerRadius;
    // A host without the font leaves the field in the default font.
    field->setFont(UIFont::named(AppFontName::regular, nameFieldFontSize));
    // A weak capture, because the field is owned through the screen and a strong one would keep
    // the screen alive.
    std::weak_ptr<WeddingFilterVC> weakSelf = self();
    field->itemSelectionHandler = [weakSelf](const std::vector<SearchTextFieldItem>& filteredResults, int itemPosition) {
        if (auto screen = weakSelf.lock()) screen->chooseSuggestion(filteredResults, itemPosition);
    };
    // A std::set drops repeated names and sorts them: providers named B, A, B offer the
    // suggestions A, B.
    std::set<std::string> names;
    for (const auto& provider : searchResultObj) names.insert(provider.name);
    field->filterStrings(std::vector<std::string>(names.begin(), names.end()));
}

void WeddingFilterVC::chooseSuggestion(const std::vector<SearchTextFieldItem>& filteredResults, int itemPosition) {
    // elementAt gives null when the position lies outside filteredResults; then nothing changes.
    const SearchTextFieldItem* item = elementAt(filteredResults, itemPosition);
    if (!item) return;
    const std::string& title = item->title;
    if (auto field = searchTextField.lock()) field->setText(title);
    // searchBtnPressed sends the field's current text, not this value.
    selectedProvider = title;
}

void WeddingFilterVC::cityBtnPressed(const std::shared_ptr<UIView>&) {
    cityDropDown->show();
    std::weak_ptr<WeddingFilterVC> weakSelf = self();
    // The handler is set again on each press; pick gets the tapped index and text together with
    // the text field and selectedCityId to update.
    cityDropDown->selectionAction = [weakSelf](int index, const std::string& item) {
        if (auto screen = weakSelf.lock())
            screen->cityChoices_.pick(index, item, screen->cityTxtField, screen->selectedCityId);
    };
}

void WeddingFilterVC::subCatBtnPressed(const std::shared_ptr<UIView>&) {
    subCatDropDown->show();
    std::weak_ptr<WeddingFilterVC> weakSelf = self();
    subCatDropDown->selectionAction = [weakSelf](int index, const std::string& item) {
        if (auto screen = weakSelf.lock())
            screen->categoryChoices_.pick(index, item, screen->subCatTxtField, screen->selectedCatId);
    };
}

void WeddingFilterVC::searchBtnPressed(const std::shared_ptr<UIView>&) {
    if (!presenter) return;
    auto field = searchTextField.lock();
    // A missing field sends an empty name, and unset ids go as empty optionals, so any choice may
    // be left open.
    presenter->fiterPressed(
        WeddingFilterChoices{field ? field->text() : std::string(), selectedCityId, selectedCatId});
}

void WeddingFilterVC::clearFIlterBtn(const std::shared_ptr<UIView>&) {
    // Only the choices are reset; cities, categories and both drop-downs keep their entries, so
    // picking again needs no new request.
    selectedCityId.reset();
    selectedCatId.reset();
    selectedProvider.clear();
    if (auto field = searchTextField.lock()) {
        field->setText("");
        field->setPlaceholder(localized("custom.wedding.name.ph"));
    }
    auto city = cityTxtField.lock();
    auto subCategory = subCatTxtField.lock();
    if (city) city->setPlaceholder(localized("filter.op.city.title"));
    if (subCategory) {
        subCategory->setPlaceholder(localized("filter.wedding.subcat"));
        subCategory->setText("");
    }
    if (city) city->setText("");
}

void WeddingFilterVC::dismissBtn(const std::shared_ptr<UIButton>&) {
    // Cancelled before the pop, so no completion of the filter's request arrives after the screen
    // leaves.
    if (presenter) presenter->stopRequests();
    // Outside a navigation controller the screen stays where it is.
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

}  // namespace quil
