#pragma once

#include "quil/core/CustomError.h"
#include "quil/ui/paging/PagedListView.h"

#include <string>

namespace quil {

// What the finishing provider list presenter tells its screen (held weakly). The paging calls
// (success, noData, the spinner and inserted rows) come from PagedListView.
class FinishingProvidersViewProtocol : public PagedListView {
public:
    virtual void initUI() = 0;
    virtual void showError(const CustomError& error) = 0;
    virtual void reload() = 0;
    virtual void totalResultCount(const std::string& total) = 0;
};

}  // namespace quil
