#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/core/CustomError.h"
#include "quil/ui/paging/PagedListView.h"

namespace quil {

// What the car home presenter tells its screen (held weakly). The paging calls (success, noData,
// the spinner and inserted rows) come from PagedListView.
class CarCategorViewProtocol : public PagedListView {
public:
    // Registers the row cell.
    virtual void initUI() = 0;
    virtual void showError(const CustomError& error) = 0;
    virtual void reload() = 0;
};

}  // namespace quil
