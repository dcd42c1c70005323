/*
 * Registers the grid cell with the layout loader once, and fills it from a Services record.
 */
#include "quil/home/services/ServicesCell.h"

#include "quil/home/services/Services.h"

#include "platform/uikit/LayoutLoader.h"

#include <mutex>

namespace quil {

void ServicesCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<ServicesCell>("ServicesCell"); });
}

void ServicesCell::configureCell(const Services& obj) {
    // A missing name shows as an empty title.
    setServiceName(obj.name.value_or(""));
    setServiceImage(obj.image);
}

}  // namespace quil
