#pragma once

#include <memory>
#include <string>

namespace quil {

class FinishingDetailsInteractorOutputProtocol;

// The finishing provider page's one request.
class FinishingDetailsInteractorProtocol {
public:
    virtual ~FinishingDetailsInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of the request; sends nothing.
    virtual void viewDidLoad(const std::shared_ptr<FinishingDetailsInteractorOutputProtocol>& presenter) = 0;
    virtual void getFinishingDetails(const std::string& id) = 0;
};

}  // namespace quil
