#pragma once

#include "quil/wedding/provider-list/WeddingFilterChoices.h"

namespace quil {

// Where the wedding filter goes: the provider list, opened by filter.
class WeddingFilterRouterProtocol {
public:
    virtual ~WeddingFilterRouterProtocol() = default;
    virtual void navigateToProvierList(const WeddingFilterChoices& choices) = 0;
};

}  // namespace quil
