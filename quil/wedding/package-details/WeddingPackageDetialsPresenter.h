#pragma once

#include "quil/wedding/package-details/WeddingPackageDetialsInteractorOutputProtocol.h"
#include "quil/wedding/package-details/WeddingPackageDetialsPresenterProtocol.h"

#include <memory>
#include <optional>
#include <string>

namespace quil {

class WeddingPackageDetialsInteractorProtocol;
class WeddingPackageDetialsRouterProtocol;
class WeddingPackageDetialsViewProtocol;

// Loads one wedding package when its screen loads: initialSetup and showSkeleton, the request,
// then hideSkeleton whatever the reply; a failure goes to showError, a package to setImages,
// setDetails, setAbout, packageTitle, setPrice (plain decimal text, "0.0" when absent) and setType
// (NONE when absent), in that order. A reply without data fills nothing.
class WeddingPackageDetialsPresenter : public WeddingPackageDetialsPresenterProtocol,
                                       public WeddingPackageDetialsInteractorOutputProtocol,
                                       public std::enable_shared_from_this<WeddingPackageDetialsPresenter> {
public:
    // Builds the presenter and makes it the interactor's output; sends nothing.
    static std::shared_ptr<WeddingPackageDetialsPresenter> make(
        const std::shared_ptr<WeddingPackageDetialsViewProtocol>& view,
        std::shared_ptr<WeddingPackageDetialsRouterProtocol> router,
        std::shared_ptr<WeddingPackageDetialsInteractorProtocol> interactor, std::optional<std::string> id);
    // Use `make`; public only for std::make_shared.
    WeddingPackageDetialsPresenter(const std::shared_ptr<WeddingPackageDetialsViewProtocol>& view,
                                   std::shared_ptr<WeddingPackageDetialsRouterProtocol> router,
                                   std::shared_ptr<WeddingPackageDetialsInteractorProtocol> interactor,
                                   std::optional<std::string> id);

    void viewDidLoad() override;
    // Sends the request when there is an id.
    void getPackageDetails();
    void details(const Result<WeddingPackagesModel>& result) override;
    void updateData(const WeddingPackagesDetails& data);

    const std::optional<std::string> id;

private:
    std::weak_ptr<WeddingPackageDetialsViewProtocol> view_;
    const std::shared_ptr<WeddingPackageDetialsRouterProtocol> router_;
    const std::shared_ptr<WeddingPackageDetialsInteractorProtocol> interactor_;
};

}  // namespace quil
