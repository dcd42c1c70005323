#pragma once

#include "quil/ui/paging/PagedListView.h"

#include <string>

namespace quil {

// What the wedding provider list presenter tells its screen (held weakly). The paging calls
// (success, noData, the spinner and inserted rows) come from PagedListView.
class WeddingProviderListViewProtocol : public PagedListView {
public:
    virtual void initalSetup() = 0;
    virtual void totalResultCount(const std::string& total) = 0;
};

}  // namespace quil
