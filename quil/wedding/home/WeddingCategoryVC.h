#pragma once

#include "platform/uikit/UIViewController.h"
#include "quil/core/PlatformNames.h"
#include "quil/wedding/home/WeddingCategoryPresenterProtocol.h"

#include <memory>
#include <string>

namespace quil {

// The wedding home screen. Created without arguments and pushed by the main-categories screen;
// it builds its own module when its view loads.
class WeddingCategoryVC : public UIViewController {
public:
    WeddingCategoryVC();

    std::string ownerClassName() const override { return "WeddingCategoryVC"; }
    void viewDidLoad() override;

    // Reuse identifier of the provider cards in every strip.
    std::string collectionCellRef = "WeddingCategoryCollectionCell";
    std::shared_ptr<WeddingCategoryPresenterProtocol> presenter;
};

}  // namespace quil
