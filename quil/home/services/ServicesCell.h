#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/home/services/ServiceCellProtocol.h"
#include "quil/ui/PictureTile.h"

#include <string>

namespace quil {

struct Services;

// A main category in the grid (PictureTile).
class ServicesCell : public PictureTile<ServiceCellProtocol> {
public:
    std::string className() const override { return "ServicesCell"; }

    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // Fills the cell from a whole record (the presenter uses the two setters instead).
    virtual void configureCell(const Services& obj);
};

}  // namespace quil
