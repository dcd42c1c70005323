#include "quil/wedding/provider-page/WeddingDetialsConfigurator.h"

#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include <utility>

namespace quil {

void WeddingDetialsConfigurator::configure(const std::shared_ptr<WeddingDetialsViewController>& vc,
                                           std::optional<std::string> id, std::optional<std::int64_t> categoryID) {
    vc->providerId_ = std::move(id);
    vc->categoryID_ = categoryID;
}

}  // namespace quil
