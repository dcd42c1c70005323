/*
 * Implements a category row whose strip shows FinishingCollectionCell cards, and registers the row
 * and its card with the layout loader.
 */
#include "quil/finishing/home/FinishingTVCell.h"

#include "quil/finishing/home/FinishingCollectionCell.h"

#include "platform/uikit/LayoutLoader.h"

#include <mutex>

namespace quil {

FinishingTVCell::FinishingTVCell() : ProviderStripRowCell("FinishingCollectionCell") {}

void FinishingTVCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Registering the card here means that registering the row is enough to make both known,
        // once each.
        FinishingCollectionCell::registerWithLoader();
        LayoutLoader::registerClass<FinishingTVCell>("FinishingTVCell");
    });
}

}  // namespace quil
