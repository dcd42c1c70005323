/*
 * Shows and hides the footer spinner of a paged table. show builds a new spinner on each call and
 * installs it as the footer; hide only hides whatever footer the table holds and re-enables the
 * screen's touches.
 */
#include "quil/ui/paging/FooterSpinner.h"

#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UITableView.h"

#include <memory>

namespace quil {

namespace {
constexpr CGFloat spinnerHeight = 44;
}

void showFooterSpinner(UITableView& table) {
    auto spinner = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::gray);
    spinner->startAnimating();
    spinner->setFrame(CGRect(0, 0, table.bounds().width(), spinnerHeight));
    table.setTableFooterView(spinner);
    spinner->setHidden(false);
}

void hideFooterSpinner(UITableView& table, UIView& screenView) {
    if (auto footer = table.tableFooterView()) footer->setHidden(true);
    screenView.setUserInteractionEnabled(true);
}

}  // namespace quil
