/*
 * A package category cell. It declares its two outlets by name for the layout loader, registers
 * its class only once, and places texts into the outlets that still exist.
 */
#include "quil/instalments/package-details/PackageDetialsCell.h"

#include "quil/core/PlatformNames.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextView.h"

#include <mutex>

namespace quil {

PackageDetialsCell::PackageDetialsCell() {
    declareOutlet("titleLbl", titleLbl);
    declareOutlet("detialsTextView", detialsTextView);
}

void PackageDetialsCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<PackageDetialsCell>("PackageDetialsCell"); });
}

void PackageDetialsCell::setTitle(const std::string& with) {
    // If the outlet has been released, the setter does nothing.
    if (auto label = titleLbl.lock()) label->setText(with);
}

void PackageDetialsCell::setDetails(const std::string& with) {
    if (auto textView = detialsTextView.lock()) textView->setText(with);
}

}  // namespace quil
