#pragma once

#include "quil/home/services/ServicesInteractorProtocol.h"

#include <memory>

namespace quil {

// Loads the main categories, each time with a new HTTP client, and hands the result to the
// presenter if both still exist.
class ServicesInteractor : public ServicesInteractorProtocol, public std::enable_shared_from_this<ServicesInteractor> {
public:
    void viewDidLoad(const std::shared_ptr<ServicesInteractorOutputProtocol>& presenter) override;
    void getServices() override;

private:
    std::weak_ptr<ServicesInteractorOutputProtocol> presenter_;
};

}  // namespace quil
