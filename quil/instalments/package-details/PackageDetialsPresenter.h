#pragma once

#include "quil/instalments/package-details/PackageDetialsInteractorOutputProtocol.h"
#include "quil/instalments/package-details/PackageDetialsInteractorProtocol.h"
#include "quil/instalments/package-details/PackageDetialsPresenterProtocol.h"
#include "quil/instalments/package-details/PackageDetialsRouterProtocol.h"
#include "quil/instalments/package-details/PackageDetialsViewProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// Asks for one package by its id and turns the reply into the screen's texts: the title, the
// price ("1500.0m²": plain decimal text directly followed by the unit, in every language), the
// description and one bulleted cell per category.
class PackageDetialsPresenter : public PackageDetialsPresenterProtocol,
                                public PackageDetialsInteractorOutputProtocol,
                                public std::enable_shared_from_this<PackageDetialsPresenter> {
public:
    // Creates the presenter and registers it as the interactor's (weak) output.
    static std::shared_ptr<PackageDetialsPresenter> make(const std::weak_ptr<PackageDetialsViewProtocol>& view,
                                                         std::shared_ptr<PackageDetialsRouterProtocol> router,
                                                         std::shared_ptr<PackageDetialsInteractorProtocol> interactor,
                                                         std::optional<std::string> id);
    PackageDetialsPresenter(std::weak_ptr<PackageDetialsViewProtocol> view,
                            std::shared_ptr<PackageDetialsRouterProtocol> router,
                            std::shared_ptr<PackageDetialsInteractorProtocol> interactor, std::optional<std::string> id);

    // PackageDetialsPresenterProtocol
    void viewDidLoad() override;
    void configureCell(PackageDetialsCellProtocol& cell, int index) override;
    std::optional<int> getCategoriesCount() override;

    // PackageDetialsInteractorOutputProtocol
    void details(const Result<PackageModel>& result) override;

    // Sends the request when there is an id.
    void getPackageDetails();

    // "* " before the first item and "\n * " in place of every "||": "a||b" -> "* a\n * b".
    static std::string bulletedItems(const std::string& items);

    std::optional<std::string> id;
    // No value until a reply arrives.
    std::optional<std::vector<PackageCategories>> categories;

private:
    std::weak_ptr<PackageDetialsViewProtocol> view_;
    const std::shared_ptr<PackageDetialsRouterProtocol> router_;
    const std::shared_ptr<PackageDetialsInteractorProtocol> interactor_;
};

}  // namespace quil
