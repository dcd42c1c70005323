#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/ViewDesignable.h"
#include "quil/ui/dropdown/DropDownChoices.h"
#include "quil/wedding/filter/WeddingFilterPresenterProtocol.h"
#include "quil/wedding/filter/WeddingFilterViewProtocol.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewController.h"
#include "platform/widgets/DropDown.h"
#include "platform/widgets/SearchTextField.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The wedding filter: a city drop-down, a sub-category drop-down and a provider-name field that
// suggests names as the user types, with filter, clear and dismiss buttons. Created without
// arguments, configured by the wedding home's router and pushed.
class WeddingFilterVC : public UIViewController, public WeddingFilterViewProtocol {
public:
    // The suggestion list's background.
    static constexpr UIColor suggestionsColor = UIColor::rgb255(42, 52, 115);

    WeddingFilterVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingFilterVC> fromCoder();

    std::string ownerClassName() const override { return "WeddingFilterVC"; }

    // Turns the navigation controller's swipe back off (for good), titles the screen and starts
    // the module.
    void viewDidLoad() override;

    // WeddingFilterViewProtocol
    void initalSetup() override;
    void showError(const CustomError& error) override;
    void updateCategories(const std::vector<WeddingCategory>& categories) override;
    void updateCities(const std::vector<Cities>& cities) override;
    void updateProviderList(const std::vector<WeedingProviderList>& weddingProviderList) override;

    // Styles the name field and offers each distinct provider name once as a suggestion.
    virtual void searchProviderInit(const std::vector<WeedingProviderList>& searchResultObj);
    virtual void cityDropDownInit();
    virtual void categoryDropDownInit();

    // Cancels the requests the filter started (no other), then leaves the screen.
    virtual void dismissBtn(const std::shared_ptr<UIButton>& sender);
    virtual void cityBtnPressed(const std::shared_ptr<UIView>& sender);
    virtual void subCatBtnPressed(const std::shared_ptr<UIView>& sender);
    // Opens the provider list with the name field's text and the chosen ids, as they are.
    virtual void searchBtnPressed(const std::shared_ptr<UIView>& sender);
    // Forgets the choices; the lists stay.
    virtual void clearFIlterBtn(const std::shared_ptr<UIView>& sender);

    std::weak_ptr<ViewDesignable> cityView;
    std::weak_ptr<ViewDesignable> subCatView;
    std::weak_ptr<SearchTextField> searchTextField;
    std::weak_ptr<UITextField> cityTxtField;
    std::weak_ptr<UITextField> subCatTxtField;
    std::weak_ptr<UILabel> titleLbl;
    const std::shared_ptr<DropDown> cityDropDown = std::make_shared<DropDown>();
    const std::shared_ptr<DropDown> subCatDropDown = std::make_shared<DropDown>();
    std::vector<Cities> cities;
    std::vector<WeddingCategory> categories;
    // Names by id, for display; a pick finds its id by its index instead.
    std::map<std::int64_t, std::string> citiesDict;
    std::map<std::int64_t, std::string> categoriesDict;
    std::optional<std::int64_t> selectedCityId;
    std::optional<std::int64_t> selectedCatId;
    // The title of the last suggestion chosen.
    std::string selectedProvider;
    std::shared_ptr<WeddingFilterPresenterProtocol> presenter;

private:
    void chooseSuggestion(const std::vector<SearchTextFieldItem>& filteredResults, int itemPosition);
    std::shared_ptr<WeddingFilterVC> self();

    DropDownChoices cityChoices_;
    DropDownChoices categoryChoices_;
};

}  // namespace quil
