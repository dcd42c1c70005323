/*
 * Cell showing one text tag; it is registered with the layout loader by class name.
 */
#include "quil/car/services-tab/CarServiceTagCell.h"

#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UILabel.h"

namespace quil {

// Binds nameLbl to the layout's "nameLbl" outlet.
CarServiceTagCell::CarServiceTagCell() { declareOutlet("nameLbl", nameLbl); }

void CarServiceTagCell::registerWithLoader() { LayoutLoader::registerClass<CarServiceTagCell>("CarServiceTagCell"); }

// The placeholder is hidden on the whole cell, not only on its label.
void CarServiceTagCell::hideSkeletonView() { hidePlaceholder(*this); }

void CarServiceTagCell::configureCell(const std::string& item) {
    // If the label outlet has gone, the item text is dropped.
    if (auto label = nameLbl.lock()) label->setText(item);
}

}  // namespace quil
