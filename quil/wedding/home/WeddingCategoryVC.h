#pragma once

#include "quil/ui/strips/ProviderStripsHome.h"
#include "quil/wedding/home/WeddingCategoryCollectionCell.h"
#include "quil/wedding/home/WeddingCategoryPresenterProtocol.h"
#include "quil/wedding/home/WeddingCategoryViewProtocol.h"
#include "quil/wedding/home/WeddingServiceTVCell.h"

#include <memory>
#include <string>

namespace quil {

// The wedding home: a search field, a filter button and one row per wedding category, each with a
// strip of featured-provider cards (ProviderStripsHome). Created without arguments and pushed by
// the main-categories screen; it builds its own module when its view loads.
class WeddingCategoryVC
    : public ProviderStripsHome<WeddingCategoryVC, WeddingServiceTVCell, WeddingCategoryCollectionCell,
                                WeddingCategoryViewProtocol, WeddingCategoryPresenterProtocol> {
public:
    // The row's layout file and reuse identifier.
    static constexpr const char* rowRef = "WeddingServiceTVCell";

    WeddingCategoryVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingCategoryVC> fromCoder();

    std::string ownerClassName() const override { return "WeddingCategoryVC"; }

    void viewDidLoad() override;
    // Empties the search field and registers the row again at every appearance; the rows stay.
    void viewWillAppear(bool animated) override;

    // WeddingCategoryViewProtocol
    void initUI() override;
};

}  // namespace quil
