#pragma once

#include <optional>

namespace quil {

class PackageDetialsCellProtocol;

// What the package-details screen asks of its presenter.
class PackageDetialsPresenterProtocol {
public:
    virtual ~PackageDetialsPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
    // Fills the cell from the category at `index` (empty texts outside the list).
    virtual void configureCell(PackageDetialsCellProtocol& cell, int index) = 0;
    // The number of categories, or none until the package has arrived.
    virtual std::optional<int> getCategoriesCount() = 0;
};

}  // namespace quil
