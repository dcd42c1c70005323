#pragma once

#include "quil/wedding/filter/WeddingFilterInteractorOutputProtocol.h"
#include "quil/wedding/filter/WeddingFilterPresenterProtocol.h"

#include <memory>

namespace quil {

class WeddingFilterInteractorProtocol;
class WeddingFilterRouterProtocol;
class WeddingFilterViewProtocol;

// Hands the filter's three lists to the screen (keeping none) and the screen's choices to the
// router.
class WeddingFilterPresenter : public WeddingFilterPresenterProtocol,
                               public WeddingFilterInteractorOutputProtocol,
                               public std::enable_shared_from_this<WeddingFilterPresenter> {
public:
    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<WeddingFilterPresenter> make(const std::shared_ptr<WeddingFilterViewProtocol>& view,
                                                        std::shared_ptr<WeddingFilterRouterProtocol> router,
                                                        std::shared_ptr<WeddingFilterInteractorProtocol> interactor);
    // Use `make`; public only for std::make_shared.
    WeddingFilterPresenter(const std::shared_ptr<WeddingFilterViewProtocol>& view,
                           std::shared_ptr<WeddingFilterRouterProtocol> router,
                           std::shared_ptr<WeddingFilterInteractorProtocol> interactor);

    void viewDidLoad() override;
    void fiterPressed(const WeddingFilterChoices& choices) override;
    void stopRequests() override;

    // A list absent from the reply reaches the screen as an empty one; a reply without data
    // reaches it not at all.
    void preFilter(Result<WeddingFilterModel> result) override;

private:
    std::weak_ptr<WeddingFilterViewProtocol> view_;
    const std::shared_ptr<WeddingFilterRouterProtocol> router_;
    const std::shared_ptr<WeddingFilterInteractorProtocol> interactor_;
};

}  // namespace quil
