#pragma once

#include "quil/ui/paging/PagedListView.h"

namespace quil {

// What the medical provider list presenter tells its screen (held weakly). The paging calls
// (success, noData, the spinner and inserted rows) come from PagedListView.
class AllMedicalProvidersViewProtocol : public PagedListView {
public:
    virtual void initalSetup() = 0;
};

}  // namespace quil
