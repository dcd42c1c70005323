#pragma once

#include "quil/core/enums/WeddingDetailsType.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/ui/provider-page/ProviderPageViewProtocol.h"
#include "quil/wedding/provider-page/WeddingPackages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// What the wedding provider page's presenter tells the page; held weakly by the presenter. After a
// reply with data the presenter makes thirteen calls in a fixed order, `fetchDataSuccess` first
// and `goToFirstFlag` last (see WeddingDetialsPresenter).
class WeddingDetailsViewProtocol : public virtual ProviderPageViewProtocol {
public:
    virtual ~WeddingDetailsViewProtocol() = default;

    virtual void setRating(std::int64_t rating) = 0;
    virtual void setSliderImages(const std::vector<std::string>& img) = 0;
    // The number of branches.
    virtual void branch(int branch) = 0;
    virtual void branches(const std::vector<ServiceBranch>& branches) = 0;
    virtual void weddingContact(const std::vector<ServiceContacts>& weddingContact) = 0;
    virtual void weddingPackages(const std::vector<WeddingPackages>& package) = 0;
    virtual void weddingDetailsType(WeddingDetailsType type) = 0;
};

}  // namespace quil
