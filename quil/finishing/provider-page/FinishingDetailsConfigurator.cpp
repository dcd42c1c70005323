#include "quil/finishing/provider-page/FinishingDetailsConfigurator.h"

#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

namespace quil {

void FinishingDetailsConfigurator::configure(const std::shared_ptr<FinishingDetailsViewController>& page,
                                             const std::string& id) {
    page->providerId_ = id;
}

}  // namespace quil
