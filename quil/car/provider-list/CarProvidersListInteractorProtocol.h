#pragma once

#include "quil/car/provider-list/CarFilterIds.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quil {

class CarProvidersListInteractorOutputProtocol;

// The car provider list's three requests, one page each.
class CarProvidersListInteractorProtocol {
public:
    virtual ~CarProvidersListInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of later requests.
    virtual void viewDidLoad(const std::shared_ptr<CarProvidersListInteractorOutputProtocol>& presenter) = 0;
    virtual void getAllCarProviders(int currentPage, std::int64_t catId) = 0;
    virtual void search(const std::string& for_, int currentPage) = 0;
    virtual void filter(int currentPage, const CarFilterIds& ids) = 0;
};

}  // namespace quil
