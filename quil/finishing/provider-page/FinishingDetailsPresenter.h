#pragma once

#include "quil/finishing/provider-page/FinishingDetailsInteractorOutputProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsPresenterProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsViewProtocol.h"
#include "quil/ui/provider-page/ProviderPagePresenter.h"

#include <memory>
#include <optional>
#include <string>

namespace quil {

class FinishingDetailsInteractorProtocol;
class FinishingDetailsRouterProtocol;

// Sets the page up and asks for one finishing provider's details when the page loads, then turns
// the reply into fourteen calls on the page, in this order: fetchDataSuccess, setRating, setName,
// setProviderId, numBranch, setImageUrl (the logo), setAbout, finishingContacts,
// FinishingBranches, showImages, providerType, finishingPackages, ShowtotalProviderCost,
// goToFirstFlag. A missing text goes on as "", a missing list as an empty one (the images stay
// absent), a missing cost as 0. A failure reaches showError alone (ProviderPagePresenter).
class FinishingDetailsPresenter
    : public FinishingDetailsPresenterProtocol,
      public FinishingDetailsInteractorOutputProtocol,
      public ProviderPagePresenter<FinishingDetailsViewProtocol, FinishingDetailsRouterProtocol,
                                   FinishingDetailsInteractorProtocol>,
      public std::enable_shared_from_this<FinishingDetailsPresenter> {
public:
    // Builds the presenter and makes it the interactor's output; sends nothing.
    static std::shared_ptr<FinishingDetailsPresenter> make(const std::shared_ptr<FinishingDetailsViewProtocol>& view,
                                                           std::shared_ptr<FinishingDetailsRouterProtocol> router,
                                                           std::shared_ptr<FinishingDetailsInteractorProtocol> interactor,
                                                           std::string id);
    // Use `make`; public only for std::make_shared.
    FinishingDetailsPresenter(const std::shared_ptr<FinishingDetailsViewProtocol>& view,
                              std::shared_ptr<FinishingDetailsRouterProtocol> router,
                              std::shared_ptr<FinishingDetailsInteractorProtocol> interactor, std::string id);

    void viewDidLoad() override;
    std::string getID() const override;
    void finishingDetails(Result<FinishingDetailsModel> result) override;
    // Sends the request for `id`, when there is one.
    void getFinishingDetails();

    // The id the module was configured with; nothing clears it.
    std::optional<std::string> id;

private:
    void show(const FinishingDetails& details);
};

}  // namespace quil
