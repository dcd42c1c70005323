#pragma once

#include "quil/core/CustomError.h"
#include "quil/core/enums/WeddingDetailsType.h"
#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/wedding/packages/WeddingPackages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// What the wedding provider page's presenter tells the page; held weakly by the presenter. After a
// reply with data the presenter makes thirteen calls in a fixed order, `fetchDataSuccess` first
// and `goToFirstFlag` last (see WeddingDetialsPresenter).
class WeddingDetailsViewProtocol {
public:
    virtual ~WeddingDetailsViewProtocol() = default;

    virtual void setRating(std::int64_t rating) = 0;
    virtual void setName(const std::string& name) = 0;
    virtual void setProviderId(const std::string& id) = 0;
    // A path below the asset base URL.
    virtual void setImageUrl(const std::string& imageUrl) = 0;
    virtual void setSliderImages(const std::vector<std::string>& img) = 0;
    virtual void setAbout(const std::string& about) = 0;
    // The number of branches.
    virtual void branch(int branch) = 0;
    virtual void branches(const std::vector<ServiceBranch>& branches) = 0;
    virtual void weddingContact(const std::vector<ServiceContacts>& weddingContact) = 0;
    virtual void weddingPackages(const std::vector<WeddingPackages>& package) = 0;
    virtual void weddingDetailsType(WeddingDetailsType type) = 0;
    virtual void fetchDataSuccess() = 0;
    virtual void goToFirstFlag() = 0;
    virtual void showError(const CustomError& error) = 0;
};

}  // namespace quil
