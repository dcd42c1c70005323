/*
 * Sets up the wedding provider row: it names its outlets and action for the layout loader and
 * registers the class with it.
 */
#include "quil/wedding/provider-list/WeddingProviderListCell.h"

#include "platform/uikit/LayoutLoader.h"

#include <mutex>

namespace quil {

WeddingProviderListCell::WeddingProviderListCell() : ProviderRowCell(avatarName) {
    declareOutlet("favBtn", favBtn);
    declareOutlet("favView", favView);
    declareAction("favAction", [this](const std::shared_ptr<UIView>& sender) { favAction(sender); });
}

void WeddingProviderListCell::registerWithLoader() {
    static std::once_flag once;
    // call_once makes repeated calls register the class only once, even from several threads.
    std::call_once(once, [] { LayoutLoader::registerClass<WeddingProviderListCell>("WeddingProviderListCell"); });
}

void WeddingProviderListCell::favAction(const std::shared_ptr<UIView>&) {}

void WeddingProviderListCell::branches(const std::string& with) { show(branchesLbl, with); }

}  // namespace quil
