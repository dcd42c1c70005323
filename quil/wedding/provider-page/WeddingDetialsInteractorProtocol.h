#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quil {

class WeddingDetailsInteractorOutputProtocol;

// The wedding provider page's one request.
class WeddingDetialsInteractorProtocol {
public:
    virtual ~WeddingDetialsInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of the request; sends nothing.
    virtual void viewDidLoad(const std::shared_ptr<WeddingDetailsInteractorOutputProtocol>& presenter) = 0;
    virtual void getWeddingDetails(const std::string& id, std::int64_t categoryID) = 0;
};

}  // namespace quil
