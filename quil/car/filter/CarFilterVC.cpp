/*
 * Shows the filter's four drop-downs and keeps the chosen ids; the presenter fills the lists, and
 * picks are written back into the text fields. Each drop-down is reached through a Field
 * descriptor, so showChoices serves all four with one code path and rebinds the pick handler each
 * time a list opens. The cities are kept whole because the area list is built from the chosen
 * city's own areas. Outlets and actions are declared by name in the constructor so the layout can
 * bind to them.
 */
#include "quil/car/filter/CarFilterVC.h"

#include "quil/core/localization/Localized.h"
#include "quil/ui/DropDownStyle.h"
#include "quil/ui/ToolkitClasses.h"
#include "quil/ui/ViewDesignable.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/DropDown.h"

namespace quil {

// Each descriptor ties one drop-down to its choices, its text field and the member that receives
// the picked id.
const CarFilterVC::Field CarFilterVC::serviceField{&CarFilterVC::carServicesDropDown, &CarFilterVC::carServicesChoices_,
                                                   &CarFilterVC::carServicesTxt, &CarFilterVC::selectedcarServicesId};
const CarFilterVC::Field CarFilterVC::brandField{&CarFilterVC::carBrandsDropDown, &CarFilterVC::carBrandsChoices_,
                                                 &CarFilterVC::carBrandsTxt, &CarFilterVC::selectedcarBrandsId};
const CarFilterVC::Field CarFilterVC::cityField{&CarFilterVC::cityDropDown, &CarFilterVC::cityChoices_,
                                                &CarFilterVC::cityTxt, &CarFilterVC::selectedCityId};
const CarFilterVC::Field CarFilterVC::areaField{&CarFilterVC::areaDropDown, &CarFilterVC::areaChoices_,
                                                &CarFilterVC::areaTxt, &CarFilterVC::selectedAreaId};

namespace {

// Writes only while the outlet still exists; a released field is skipped.
void setText(const std::weak_ptr<UITextField>& field, const std::string& text) {
    if (auto shown = field.lock()) shown->setText(text);
}

// The name of `id` in `names`, "" when the table has none.
std::string nameOf(const CarFilterVC::IdNames& names, std::int64_t id) {
    const auto found = names.find(id);
    return found == names.end() ? std::string() : found->second;
}

}  // namespace

// The four drop-downs are created here, so they exist before viewDidLoad and before any list is
// filled.
CarFilterVC::CarFilterVC()
    : UIViewController("CarFilterVC", frameworkBundle()),
      carBrandsDropDown(std::make_shared<DropDown>()),
      carServicesDropDown(std::make_shared<DropDown>()),
      cityDropDown(std::make_shared<DropDown>()),
      areaDropDown(std::make_shared<DropDown>()) {
    // Registers the toolkit's view classes before the layout's outlet and action names are
    // declared.
    ToolkitClasses::registerAll();
    declareOutlet("errorLbl", errorLbl);
    declareOutlet("carServicesView", carServicesView);
    declareOutlet("carServicesTxt", carServicesTxt);
    declareOutlet("carBrandsView", carBrandsView);
    declareOutlet("carBrandsTxt", carBrandsTxt);
    declareOutlet("cityView", cityView);
    declareOutlet("cityTxt", cityTxt);
    declareOutlet("areaView", areaView);
    declareOutlet("areaTxt", areaTxt);
    // Each action name forwards to the member of the same name; none of the handlers reads the
    // sender.
    declareAction("carServicesBtnPressed", [this](const std::shared_ptr<UIView>& sender) { carServicesBtnPressed(sender); });
    declareAction("carBrandsBtnPressed", [this](const std::shared_ptr<UIView>& sender) { carBrandsBtnPressed(sender); });
    declareAction("cityBtnPressed", [this](const std::shared_ptr<UIView>& sender) { cityBtnPressed(sender); });
    declareAction("areaBtnPressed", [this](const std::shared_ptr<UIView>& sender) { areaBtnPressed(sender); });
    declareAction("clearFilterAction", [this](const std::shared_ptr<UIView>& sender) { clearFilterAction(sender); });
    declareAction("nextBtnPressed", [this](const std::shared_ptr<UIView>& sender) { nextBtnPressed(sender); });
    declareAction("dismissAction", [this](const std::shared_ptr<UIView>& sender) { dismissAction(sender); });
}

std::shared_ptr<CarFilterVC> CarFilterVC::fromCoder() { fatalInitCoder(); }

// Requires the screen to be owned by a shared_ptr; showChoices uses it for the weak capture in the
// pick handler.
std::shared_ptr<CarFilterVC> CarFilterVC::self() { return std::static_pointer_cast<CarFilterVC>(shared_from_this()); }

void CarFilterVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Without a configured presenter, the drop-downs are not set up and no request is sent.
    if (presenter) presenter->viewDidLoad();
    setTitle(localized("filter.title"));
}

void CarFilterVC::initalSetup() { initDropDown(); }

void CarFilterVC::initDropDown() {
    dropDownInit(*carServicesDropDown, carServicesView);
    dropDownInit(*carBrandsDropDown, carBrandsView);
    dropDownInit(*cityDropDown, cityView);
    dropDownInit(*areaDropDown, areaView);
}

// When the anchor view is already gone, lock yields null and that is what the drop-down gets.
void CarFilterVC::dropDownInit(DropDown& dropDown, const std::weak_ptr<ViewDesignable>& anchor) {
    dropDown.setAnchorView(anchor.lock());
    dropDownStyle(dropDown);
}

void CarFilterVC::showError(const CustomError&) {}

// fill replaces both the entries and the id-to-name table that loadData reads.
void CarFilterVC::updatebrands(const std::vector<CarBrand>& brands) {
    carBrandsChoices_.fill(DropDownChoices::entriesOf(brands), *carBrandsDropDown, carBrandsDict);
}

void CarFilterVC::updateServices(const std::vector<CarService>& services) {
    carServicesChoices_.fill(DropDownChoices::entriesOf(services), *carServicesDropDown, carServicesDict);
}

// The old area list belongs to cities that may no longer be listed, so it is emptied until a city
// is picked again. Each city name is logged.
void CarFilterVC::updateCities(const std::vector<Cities>& newCities) {
    cities = newCities;
    cityChoices_.fill(DropDownChoices::entriesOf(cities), *cityDropDown, citiesDict);
    areaChoices_.clear(*areaDropDown, areaDict);
    for (const auto& city : cities) print(city.name);
}

// Names are looked up again for ids still held; an id missing from the new table gives "" and
// blanks its field. The area is found inside the chosen city, because updateCities empties
// areaDict. Example: city 3 and area 12 chosen; the loop finds city 3, then its area 12, writes
// that name and stops.
void CarFilterVC::loadData() {
    if (selectedcarServicesId) setText(carServicesTxt, nameOf(carServicesDict, *selectedcarServicesId));
    if (selectedcarBrandsId) setText(carBrandsTxt, nameOf(carBrandsDict, *selectedcarBrandsId));
    if (selectedCityId) setText(cityTxt, nameOf(citiesDict, *selectedCityId));
    for (const auto& city : cities) {
        if (!selectedCityId || city.id != *selectedCityId || !city.areas) continue;
        for (const auto& area : *city.areas) {
            if (selectedAreaId && area.id == *selectedAreaId) {
                setText(areaTxt, area.name);
                break;
            }
        }
    }
}

// The list is shown first, and then its handler is replaced, so a pick always acts on the field
// most recently opened. The screen is captured weakly, so a pick after the screen is gone does
// nothing. field is captured by reference and always names one of the four static descriptors.
void CarFilterVC::showChoices(const Field& field, void (CarFilterVC::*afterPick)()) {
    DropDown& list = *(this->*field.dropDown);
    list.show();
    std::weak_ptr<CarFilterVC> weakSelf = self();
    list.selectionAction = [weakSelf, &field, afterPick](int index, const std::string& item) {
        auto screen = weakSelf.lock();
        if (!screen) return;
        // A pick without an entry leaves the choice as it was; the new city's areas are logged
        // before the city's id.
        std::function<void()> then;
        if (afterPick) then = [&screen, afterPick] { ((*screen).*afterPick)(); };
        ((*screen).*field.choices).pick(index, item, (*screen).*field.text, (*screen).*field.selected, then);
    };
}

void CarFilterVC::carServicesBtnPressed(const std::shared_ptr<UIView>&) { showChoices(serviceField); }

void CarFilterVC::carBrandsBtnPressed(const std::shared_ptr<UIView>&) { showChoices(brandField); }

// Only the city passes an after-pick step, because picking a city changes which areas apply.
void CarFilterVC::cityBtnPressed(const std::shared_ptr<UIView>&) { showChoices(cityField, &CarFilterVC::cityPicked); }

// The area list is refilled for the new city, so the area chosen for the old one goes too.
void CarFilterVC::cityPicked() {
    // Also clears the area's text and restores its placeholder, so no name from the previous city
    // stays shown.
    selectedAreaId.reset();
    if (auto field = areaTxt.lock()) {
        field->setPlaceholder(localized("Patient.area"));
        field->setText("");
    }
    fillAreasOfSelectedCity();
}

void CarFilterVC::areaBtnPressed(const std::shared_ptr<UIView>&) {
    showChoices(areaField);
    // Before any city is chosen, the refill gives an empty area list.
    fillAreasOfSelectedCity();
}

// Collects the areas of the city whose id equals selectedCityId. The list is empty when no city is
// chosen or that city has no areas. Example: city 3 with areas 11 and 12 gives two entries, in the
// city's order.
void CarFilterVC::fillAreasOfSelectedCity() {
    std::vector<DropDownChoices::Entry> entries;
    for (const auto& city : cities) {
        if (!selectedCityId || city.id != *selectedCityId || !city.areas) continue;
        for (const auto& area : *city.areas) {
            print("AREAS IS :", area.name);
            entries.push_back({area.id, area.name});
        }
    }
    areaChoices_.fill(std::move(entries), *areaDropDown, areaDict);
}

// The lists and id tables are left as they are, so reopening a drop-down shows the same entries.
void CarFilterVC::clearFilterAction(const std::shared_ptr<UIView>&) {
    selectedCityId.reset();
    selectedAreaId.reset();
    selectedcarServicesId.reset();
    selectedcarBrandsId.reset();
    setText(carServicesTxt, "");
    setText(areaTxt, "");
    setText(cityTxt, "");
    setText(carBrandsTxt, "");
}

void CarFilterVC::nextBtnPressed(const std::shared_ptr<UIView>&) {
    // The ids go in the order brand, area and service; the presenter puts the area into
    // locationID.
    if (presenter) presenter->fiterPressed(CarFilterIds{selectedcarBrandsId, selectedAreaId, selectedcarServicesId});
}

void CarFilterVC::dismissAction(const std::shared_ptr<UIView>&) {
    // Requests are stopped before the screen is popped. When there is no navigation controller,
    // only the stop happens.
    if (presenter) presenter->stopRequests();
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

}  // namespace quil
