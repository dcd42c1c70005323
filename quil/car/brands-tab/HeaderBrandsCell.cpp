/*
 * Section header of the brands tab. It binds its titleLabel outlet when constructed and registers
 * with the layout loader under its class name, so layout files can create it.
 */
#include "quil/car/brands-tab/HeaderBrandsCell.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UILabel.h"

namespace quil {

HeaderBrandsCell::HeaderBrandsCell() : HeaderBrandsCell(CGRect()) {}

HeaderBrandsCell::HeaderBrandsCell(CGRect frame) : UICollectionReusableView(frame) {
    declareOutlet("titleLabel", titleLabel);
    // Not virtual while constructing: this class's own.
    HeaderBrandsCell::myCustomInit();
}

void HeaderBrandsCell::registerWithLoader() { LayoutLoader::registerClass<HeaderBrandsCell>("HeaderBrandsCell"); }

void HeaderBrandsCell::myCustomInit() { print("hello there from SupView"); }

}  // namespace quil
