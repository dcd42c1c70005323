#pragma once

#include "quil/ui/provider-page/ProviderPagePresenter.h"
#include "quil/wedding/provider-page/WeddingDetailsInteractorOutputProtocol.h"
#include "quil/wedding/provider-page/WeddingDetailsViewProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsPresenterProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quil {

class WeddingDetialsInteractorProtocol;
class WeddingDetialsRouterProtocol;
struct WeddingDetails;

// Asks for one wedding provider's details when the page loads and hands the reply to the page in a
// fixed sequence: fetchDataSuccess, setRating, setName, setProviderId, branch (the count),
// branches, setImageUrl, setSliderImages, setAbout, weddingContact, weddingPackages,
// weddingDetailsType, goToFirstFlag. A missing value goes on as 0, "", an empty list or NONE. A
// failure is handed to showError alone (ProviderPagePresenter); a reply without data makes no call.
class WeddingDetialsPresenter : public WeddingDetialsPresenterProtocol,
                                public WeddingDetailsInteractorOutputProtocol,
                                public ProviderPagePresenter<WeddingDetailsViewProtocol, WeddingDetialsRouterProtocol,
                                                             WeddingDetialsInteractorProtocol>,
                                public std::enable_shared_from_this<WeddingDetialsPresenter> {
public:
    // Builds the presenter and makes it the interactor's output; sends nothing.
    static std::shared_ptr<WeddingDetialsPresenter> make(const std::shared_ptr<WeddingDetailsViewProtocol>& view,
                                                         std::shared_ptr<WeddingDetialsRouterProtocol> router,
                                                         std::shared_ptr<WeddingDetialsInteractorProtocol> interactor,
                                                         std::optional<std::string> id,
                                                         std::optional<std::int64_t> categoryID);
    // Use `make`; public only for std::make_shared.
    WeddingDetialsPresenter(const std::shared_ptr<WeddingDetailsViewProtocol>& view,
                            std::shared_ptr<WeddingDetialsRouterProtocol> router,
                            std::shared_ptr<WeddingDetialsInteractorProtocol> interactor,
                            std::optional<std::string> id, std::optional<std::int64_t> categoryID);

    // Asks for the details: "" for an absent id, 0 for an absent category id.
    void viewDidLoad() override;
    void weddingDetails(Result<WeddingDetialsModel> result) override;

    // What the module was configured with.
    std::optional<std::string> id;
    std::optional<std::int64_t> categoryID;

private:
    void show(const WeddingDetails& data);
};

}  // namespace quil
