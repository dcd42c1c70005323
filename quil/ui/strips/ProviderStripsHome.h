#pragma once

#include "quil/core/CustomError.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/strips/ProviderStripsTable.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The screen of a vertical's home with strips, besides its table (ProviderStripsTable): the table
// and search-field outlets, the presenter, a search field that searches its returned text and is
// emptied whenever the screen comes into view, and, where the presenter can filter, the filter
// button. Full screen when presented.
//
// `Screen` derives from this class, names its row's layout (`rowRef`) and loads its own module;
// `Presenter` is its presenter protocol.
template <typename Screen, typename RowCell, typename CardCell, typename ViewProtocol, typename Presenter>
class ProviderStripsHome : public UIViewController,
                           public UITextFieldDelegate,
                           public ProviderStripsTable<Screen, RowCell, CardCell, ViewProtocol> {
public:
    // Empties the search field; the rows stay.
    void viewWillAppear(bool animated) override {
        UIViewController::viewWillAppear(animated);
        if (auto field = searchTF()) field->setText("");
    }

    void showError(const CustomError&) override {}

    virtual void registerCell() {
        if (auto table = subCategoryTableView()) table->registerNib(Screen::rowRef, frameworkBundle(), Screen::rowRef);
    }

    // The filter button's action: the presenter opens the filter.
    void filterBtn(const std::shared_ptr<UIView>&)
        requires requires(Presenter& filtering) { filtering.filter(); }
    {
        if (presenter) presenter->filter();
    }

    // The search field returned: closes the keyboard and searches a non-empty text as typed
    // (blanks included).
    bool textFieldShouldReturn(const std::shared_ptr<UITextField>& textField) override {
        textField->resignFirstResponder();
        auto field = searchTF();
        if (field && !field->text().empty() && presenter) presenter->search(field->text());
        return true;
    }

    std::shared_ptr<UITableView> subCategoryTableView() const { return table_.lock(); }
    std::shared_ptr<UITextField> searchTF() const { return searchTF_.lock(); }

    // Reuse identifier of the provider cards in every strip.
    std::string collectionCellRef;
    std::shared_ptr<Presenter> presenter;

protected:
    // `nibName` is the screen's layout file, whose table is the outlet `tableOutlet`.
    ProviderStripsHome(std::string nibName, const std::string& tableOutlet, std::string cardRef)
        : UIViewController(std::move(nibName), frameworkBundle()), collectionCellRef(std::move(cardRef)) {
        RowCell::registerWithLoader();
        declareOutlet(tableOutlet, table_);
        declareOutlet("searchTF", searchTF_);
        if constexpr (requires(Presenter& filtering) { filtering.filter(); }) {
            declareAction("filterBtn", [this](const std::shared_ptr<UIView>& sender) { filterBtn(sender); });
        }
        declareAction("viewMoreBtnClicked", [this](const std::shared_ptr<UIView>& sender) {
            this->viewMoreBtnClicked(std::dynamic_pointer_cast<UIButton>(sender));
        });
        setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    }

    // Makes the screen the search field's delegate.
    void listenToSearchField() {
        if (auto field = searchTF()) field->setDelegate(std::static_pointer_cast<Screen>(shared_from_this()));
    }

private:
    std::weak_ptr<UITableView> table_;
    std::weak_ptr<UITextField> searchTF_;
};

}  // namespace quil
