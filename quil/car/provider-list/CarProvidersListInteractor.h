#pragma once

#include "quil/car/provider-list/CarProvidersListInteractorProtocol.h"
#include "quil/core/APIRouter.h"
#include "quil/core/ModuleInteractor.h"
#include "quil/core/PlatformNames.h"

#include "platform/net/ParameterValue.h"

#include <memory>

namespace quil {

// Sends one page request of a car provider list, each with a new HTTP client, and hands the
// result to its output if both still exist.
class CarProvidersListInteractor
    : public ModuleInteractor<CarProvidersListInteractor, CarProvidersListInteractorProtocol> {
public:
    // GET "CarServices/GetProvidersByCategoryId" with "page", "categoryId" and "pageSize" 10.
    void getAllCarProviders(int currentPage, std::int64_t catId) override;
    // GET "CarServices" with "page", "searchQuery" and "pageSize" 10.
    void search(const std::string& for_, int currentPage) override;
    // GET "CarServices" with "page", "pageSize" 10 and "brands", "locations", "services" for the
    // ids that are present.
    void filter(int currentPage, const CarFilterIds& ids) override;
    // GET "CarServices" with any parameters.
    void carServices(const Parameters& params);

private:
    void send(const Parameters& params, const APIRouter& endpoint);
};

}  // namespace quil
