#pragma once

#include "quil/car/provider-page/BrandType.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/ui/provider-page/ProviderPageViewProtocol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// What the car provider page's presenter tells the page; held weakly by the presenter. After a
// reply the presenter calls these in a fixed order, `fetchDataSuccess` first and `goToFirstFlag`
// last (see CarDetailsPresenter).
class CarDetailsViewProtocol : public virtual ProviderPageViewProtocol {
public:
    virtual ~CarDetailsViewProtocol() = default;

    virtual void setRating(std::int64_t rating) = 0;
    virtual void carContact(const std::vector<ServiceContacts>& contact) = 0;
    virtual void carBrand(const std::vector<BrandType>& carBrand) = 0;
    virtual void carBranches(const std::vector<ServiceBranch>& carBranches) = 0;
    virtual void getServices(const std::vector<std::string>& services) = 0;
    virtual void numBranch(int num) = 0;
};

}  // namespace quil
