#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/car/filter/CarFilterPresenterProtocol.h"
#include "quil/car/filter/CarFilterPresenterViewProtocol.h"
#include "quil/ui/dropdown/DropDownChoices.h"

#include "platform/uikit/UIViewController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

class ViewDesignable;

// The car filter: service, brand, city and area, each picked from a drop-down under its field;
// clear, search and close. A pick maps to its id by its index in the list; choosing a city
// refills the areas and drops the chosen area. Search opens the provider list with the chosen
// brand, area and service. Created without arguments, configured by CarFilterConfigurator.
class CarFilterVC : public UIViewController, public CarFilterPresenterViewProtocol {
public:
    using IdNames = std::map<std::int64_t, std::string>;

    CarFilterVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarFilterVC> fromCoder();

    std::string ownerClassName() const override { return "CarFilterVC"; }

    void viewDidLoad() override;

    // CarFilterPresenterViewProtocol
    void initalSetup() override;
    void showError(const CustomError& error) override;
    void updatebrands(const std::vector<CarBrand>& brands) override;
    void updateCities(const std::vector<Cities>& cities) override;
    void updateServices(const std::vector<CarService>& services) override;
    void loadData() override;

    void carServicesBtnPressed(const std::shared_ptr<UIView>& sender);
    void carBrandsBtnPressed(const std::shared_ptr<UIView>& sender);
    void cityBtnPressed(const std::shared_ptr<UIView>& sender);
    // Refills the areas of the chosen city into the (already showing) list.
    void areaBtnPressed(const std::shared_ptr<UIView>& sender);
    // Forgets every choice and empties the fields; the lists stay.
    virtual void clearFilterAction(const std::shared_ptr<UIView>& sender);
    virtual void nextBtnPressed(const std::shared_ptr<UIView>& sender);
    // Cancels the requests the filter started (no other), then goes back to the screen that opened it.
    virtual void dismissAction(const std::shared_ptr<UIView>& sender);

    std::weak_ptr<UILabel> errorLbl;
    std::weak_ptr<ViewDesignable> carServicesView;
    std::weak_ptr<UITextField> carServicesTxt;
    std::weak_ptr<ViewDesignable> carBrandsView;
    std::weak_ptr<UITextField> carBrandsTxt;
    std::weak_ptr<ViewDesignable> cityView;
    std::weak_ptr<UITextField> cityTxt;
    std::weak_ptr<ViewDesignable> areaView;
    std::weak_ptr<UITextField> areaTxt;

    const std::shared_ptr<DropDown> carBrandsDropDown;
    const std::shared_ptr<DropDown> carServicesDropDown;
    const std::shared_ptr<DropDown> cityDropDown;
    const std::shared_ptr<DropDown> areaDropDown;

    IdNames citiesDict;
    std::optional<std::int64_t> selectedCityId;
    IdNames areaDict;
    std::optional<std::int64_t> selectedAreaId;
    std::vector<Cities> cities;
    IdNames carBrandsDict;
    std::optional<std::int64_t> selectedcarBrandsId;
    IdNames carServicesDict;
    std::optional<std::int64_t> selectedcarServicesId;
    std::shared_ptr<CarFilterPresenterProtocol> presenter;

private:
    // One of the four fields: its list, its entries' ids, its text field and where the chosen id goes.
    struct Field {
        const std::shared_ptr<DropDown> CarFilterVC::*dropDown;
        DropDownChoices CarFilterVC::*choices;
        std::weak_ptr<UITextField> CarFilterVC::*text;
        std::optional<std::int64_t> CarFilterVC::*selected;
    };
    static const Field serviceField;
    static const Field brandField;
    static const Field cityField;
    static const Field areaField;

    void initDropDown();
    void dropDownInit(DropDown& dropDown, const std::weak_ptr<ViewDesignable>& anchor);
    // Shows the field's list and, on a pick, writes the name into the field and keeps the id at
    // the picked index; `afterPick` runs then.
    void showChoices(const Field& field, void (CarFilterVC::*afterPick)() = nullptr);
    void cityPicked();
    void fillAreasOfSelectedCity();
    std::shared_ptr<CarFilterVC> self();

    DropDownChoices carServicesChoices_;
    DropDownChoices carBrandsChoices_;
    DropDownChoices cityChoices_;
    DropDownChoices areaChoices_;
};

}  // namespace quil
