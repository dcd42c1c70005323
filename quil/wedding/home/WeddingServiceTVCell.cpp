/*
 * The wedding category row cell. Its base is given the card's class name, and registration makes
 * both the row and its card known to layout files.
 */
#include "quil/wedding/home/WeddingServiceTVCell.h"

#include "quil/wedding/home/WeddingCategoryCollectionCell.h"

#include "platform/uikit/LayoutLoader.h"

#include <mutex>

namespace quil {

WeddingServiceTVCell::WeddingServiceTVCell() : ProviderStripRowCell("WeddingCategoryCollectionCell") {}

void WeddingServiceTVCell::registerWithLoader() {
    // call_once runs the body a single time even if registration is called repeatedly or
    // concurrently; the card is registered before the row that holds it.
    static std::once_flag once;
    std::call_once(once, [] {
        WeddingCategoryCollectionCell::registerWithLoader();
        LayoutLoader::registerClass<WeddingServiceTVCell>("WeddingServiceTVCell");
    });
}

}  // namespace quil
