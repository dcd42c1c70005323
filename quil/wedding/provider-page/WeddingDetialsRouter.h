#pragma once

#include "quil/wedding/provider-page/WeddingDetialsRouterProtocol.h"

#include <memory>

namespace quil {

class WeddingDetialsViewController;

// Keeps the page weakly; the page opens nothing through it.
class WeddingDetialsRouter : public WeddingDetialsRouterProtocol {
public:
    explicit WeddingDetialsRouter(const std::shared_ptr<WeddingDetialsViewController>& weddingDetialsViewController);

    std::shared_ptr<WeddingDetialsViewController> weddingDetialsViewController() const;

private:
    std::weak_ptr<WeddingDetialsViewController> weddingDetialsViewController_;
};

}  // namespace quil
