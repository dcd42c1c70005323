/*
 * Declares the finishing home's request interface: the interactor is given its output first, then
 * asked for pages.
 */
#pragma once

#include <memory>

namespace quil {

class FinishingCategoryInteractorOutputProtocol;

// The finishing home's request.
class FinishingCategoryInteractorProtocol {
public:
    virtual ~FinishingCategoryInteractorProtocol() = default;
    // Registers the presenter as the output that later replies are delivered to.
    virtual void viewDidLoad(const std::shared_ptr<FinishingCategoryInteractorOutputProtocol>& presenter) = 0;
    virtual void getFinishingCategories(int currentPage) = 0;
};

}  // namespace quil
