#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/PagedListView.h"

#include <string>

namespace quil {

// What the car provider list presenter tells its screen (held weakly). The paging calls come from
// PagedListView.
class CarProvidersListViewProtocol : public PagedListView {
public:
    // Title, row heights, cell registration; the empty-state view hidden.
    virtual void initalSetup() = 0;
    // The result-count text.
    virtual void totalResultCount(const std::string& total) = 0;
};

}  // namespace quil
