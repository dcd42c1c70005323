#pragma once

#include "quil/wedding/filter/WeddingFilterRouterProtocol.h"

#include <memory>

namespace quil {

class WeddingFilterVC;

// Opens the provider list in its filter way on the filter's navigation controller, animated; the
// filter stays beneath it. With the filter gone or outside a navigation controller nothing is shown.
class WeddingFilterRouter : public WeddingFilterRouterProtocol {
public:
    explicit WeddingFilterRouter(const std::shared_ptr<WeddingFilterVC>& vc);

    void navigateToProvierList(const WeddingFilterChoices& choices) override;

    std::shared_ptr<WeddingFilterVC> vc() const { return vc_.lock(); }

private:
    std::weak_ptr<WeddingFilterVC> vc_;
};

}  // namespace quil
