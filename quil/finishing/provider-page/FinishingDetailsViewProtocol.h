#pragma once

#include "quil/core/records/ServiceBranch.h"
#include "quil/core/records/ServiceContacts.h"
#include "quil/finishing/provider-page/FinishingPackages.h"
#include "quil/ui/provider-page/ProviderPageViewProtocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// What the finishing provider page's presenter tells the page; held weakly by the presenter. After
// a reply the presenter makes fourteen of these calls in a fixed order, `fetchDataSuccess` first
// and `goToFirstFlag` last (see FinishingDetailsPresenter); a failure reaches `showError` alone.
class FinishingDetailsViewProtocol : public virtual ProviderPageViewProtocol {
public:
    virtual ~FinishingDetailsViewProtocol() = default;

    virtual void setRating(double rating) = 0;
    virtual void finishingContacts(const std::vector<ServiceContacts>& finishingContacts) = 0;
    virtual void FinishingBranches(const std::vector<ServiceBranch>& finishingBranches) = 0;
    virtual void numBranch(int num) = 0;
    // The slideshow's image paths; no list when the reply had none.
    virtual void showImages(const std::optional<std::vector<std::string>>& sliderimages) = 0;
    virtual void finishingPackages(const std::vector<FinishingPackages>& finishingPackages) = 0;
    // The raw value of the provider's FinishingProductType.
    virtual void providerType(std::int64_t providerType) = 0;
    virtual void ShowtotalProviderCost(double totalProviderCost) = 0;
    // The tab bar and the header's loading placeholders, before the request goes out.
    virtual void initSetup() = 0;
};

}  // namespace quil
