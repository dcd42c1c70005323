#include "quil/car/provider-page/CarDetailsConfigurator.h"

#include "quil/car/provider-page/CarDetailsViewController.h"

namespace quil {

void CarDetailsConfigurator::configure(const std::shared_ptr<CarDetailsViewController>& carDetailsViewController,
                                       const std::string& id) {
    carDetailsViewController->providerId_ = id;
}

}  // namespace quil
