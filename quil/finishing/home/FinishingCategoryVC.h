#pragma once

#include "platform/uikit/UIViewController.h"
#include "quil/core/PlatformNames.h"
#include "quil/finishing/home/FinishingCategoryPresenterProtocol.h"

#include <memory>
#include <string>

namespace quil {

// The finishing home screen. Created without arguments and pushed by the main-categories screen;
// it builds its own module when its view loads.
class FinishingCategoryVC : public UIViewController {
public:
    FinishingCategoryVC();

    std::string ownerClassName() const override { return "FinishingCategoryVC"; }
    void viewDidLoad() override;

    // Reuse identifier of the provider cards in every strip.
    std::string collectionCellRef = "FinishingCollectionCell";
    std::shared_ptr<FinishingCategoryPresenterProtocol> presenter;
};

}  // namespace quil
