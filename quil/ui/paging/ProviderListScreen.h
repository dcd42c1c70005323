#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/PagedProviderList.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>
#include <utility>

namespace quil {

// The screen of a vertical's paged provider list, besides its table (PagedProviderList): the
// table, count-label and empty-state outlets, the presenter, and the row's registration. Rows size
// themselves from an estimate.
//
// `Screen` derives from this class and names its placeholder count and row height; it answers
// `rowReuseIdentifier()` itself where its rows are dequeued under another name than their layout's.
// `Presenter` is its presenter protocol.
template <typename Screen, typename Cell, typename ViewProtocol, typename Presenter>
class ProviderListScreen : public UIViewController, public PagedProviderList<Screen, Cell, ViewProtocol> {
public:
    static constexpr CGFloat estimatedRowHeight = 95;

    // Registers the row's layout file under the screen's reuse identifier.
    virtual void registerCell() {
        auto& screen = static_cast<Screen&>(*this);
        if (auto table = allProviderTableView()) table->registerNib(cellName, frameworkBundle(), screen.rowReuseIdentifier());
    }

    std::shared_ptr<UITableView> allProviderTableView() const { return allProviderTableView_.lock(); }
    std::shared_ptr<UILabel> totalResultCountLbl() const { return totalResultCountLbl_.lock(); }
    // Shown instead of the table when the list is empty.
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }
    const std::string& rowReuseIdentifier() const { return cellName; }

    // The row's layout file.
    std::string cellName;
    // Set by the configurator before the push.
    std::shared_ptr<Presenter> presenter;

protected:
    // `nibName` is the screen's layout file, `rowNib` its row's.
    ProviderListScreen(std::string nibName, std::string rowNib)
        : UIViewController(std::move(nibName), frameworkBundle()), cellName(std::move(rowNib)) {
        Cell::registerWithLoader();
        declareOutlet("allProviderTableView", allProviderTableView_);
        declareOutlet("totalResultCountLbl", totalResultCountLbl_);
        declareOutlet("containerView", containerView_);
    }

    // Hides the empty-state view, lets the rows size themselves and registers the row.
    void prepareTable() {
        hideEmptyState();
        prepareRows();
    }

    void hideEmptyState() {
        if (auto container = containerView()) container->setHidden(true);
    }

    // Lets the rows size themselves and registers the row.
    void prepareRows() {
        if (auto table = allProviderTableView()) {
            table->setEstimatedRowHeight(estimatedRowHeight);
            table->setRowHeight(UITableView::automaticDimension);
        }
        registerCell();
    }

private:
    std::weak_ptr<UITableView> allProviderTableView_;
    std::weak_ptr<UILabel> totalResultCountLbl_;
    std::weak_ptr<UIView> containerView_;
};

}  // namespace quil
