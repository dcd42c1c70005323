#pragma once

#include "quil/wedding/provider-list/WeddingFilterChoices.h"

namespace quil {

// What the wedding filter screen asks of its presenter.
class WeddingFilterPresenterProtocol {
public:
    virtual ~WeddingFilterPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
    // The filter button: opens the provider list with the choices as they are.
    virtual void fiterPressed(const WeddingFilterChoices& choices) = 0;
    // Closing the filter: cancels the requests the filter started, and no other.
    virtual void stopRequests() = 0;
};

}  // namespace quil
