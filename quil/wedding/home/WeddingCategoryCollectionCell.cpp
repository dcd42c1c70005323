/*
 * Binds the wedding provider card's favourite outlet, view and action by name, makes the class
 * known to the layout loader once, and writes the branch count into its label.
 */
#include "quil/wedding/home/WeddingCategoryCollectionCell.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

// Hands the fallback logo name to ProviderCardCell before the outlets are declared.
WeddingCategoryCollectionCell::WeddingCategoryCollectionCell() : ProviderCardCell(avatarName) {
    declareOutlet("favBtn", favBtn);
    declareOutlet("favView", favView);
    declareAction("favAction", [this](const std::shared_ptr<UIView>& sender) { favAction(sender); });
}

void WeddingCategoryCollectionCell::registerWithLoader() {
    // std::call_once makes repeated or concurrent calls register the class exactly one time.
    static std::once_flag once;
    std::call_once(once,
                   [] { LayoutLoader::registerClass<WeddingCategoryCollectionCell>("WeddingCategoryCollectionCell"); });
}

void WeddingCategoryCollectionCell::favAction(const std::shared_ptr<UIView>&) {}

void WeddingCategoryCollectionCell::setnoOfBranches(const std::string& with) {
    // With no label bound the count is dropped; otherwise "3" is shown as "3 ".
    if (auto label = branchesLbl.lock()) label->setText(with + " ");
}

}  // namespace quil
