/*
 * Builds the car home's category row on ProviderStripRowCell and registers it for layout loading.
 */
#include "quil/car/home/CarServiceTVCell.h"

#include "quil/car/home/CarCategoryCollectionCell.h"
#include "quil/car/home/CarProvidersList.h"

#include "platform/uikit/LayoutLoader.h"

#include <mutex>

namespace quil {

// The name given to the base is the reuse identifier of the strip's cards.
CarServiceTVCell::CarServiceTVCell() : ProviderStripRowCell("CarCategoryCollectionCell") {}

void CarServiceTVCell::registerWithLoader() {
    static std::once_flag once;
    // call_once makes repeated or concurrent calls register only once.
    std::call_once(once, [] {
        // The card class is registered along with the row, so callers need only this one call.
        CarCategoryCollectionCell::registerWithLoader();
        LayoutLoader::registerClass<CarServiceTVCell>("CarServiceTVCell");
    });
}

void CarServiceTVCell::configureCell(const CarProvidersList& obj) { setServiceName(obj.name); }

}  // namespace quil
