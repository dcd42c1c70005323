#pragma once

#include "quil/finishing/home/FinishingCategoryPresenterProtocol.h"
#include "quil/finishing/home/FinishingCategoryViewProtocol.h"
#include "quil/finishing/home/FinishingCollectionCell.h"
#include "quil/finishing/home/FinishingTVCell.h"
#include "quil/ui/strips/ProviderStripsHome.h"

#include <memory>
#include <string>

namespace quil {

// The finishing home: a search field and one row per finishing category, each with a strip of
// provider cards (ProviderStripsHome); no filter. Created without arguments and pushed by the
// main-categories screen; it builds its own module when its view loads.
class FinishingCategoryVC
    : public ProviderStripsHome<FinishingCategoryVC, FinishingTVCell, FinishingCollectionCell,
                                FinishingCategoryViewProtocol, FinishingCategoryPresenterProtocol> {
public:
    // The row's layout file and reuse identifier.
    static constexpr const char* rowRef = "FinishingTVCell";

    FinishingCategoryVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingCategoryVC> fromCoder();

    std::string ownerClassName() const override { return "FinishingCategoryVC"; }

    void viewDidLoad() override;

    // FinishingCategoryViewProtocol
    void initUI() override;

    // The category table under its own layout's name.
    std::shared_ptr<UITableView> finishingProvidersTableView() const { return subCategoryTableView(); }
};

}  // namespace quil
