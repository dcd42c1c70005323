#pragma once

#include "platform/uikit/UIViewController.h"
#include "quil/core/PlatformNames.h"
#include "quil/medical/providers/AllMedicalProvidersPresenterProtocol.h"

#include <memory>
#include <string>

namespace quil {

// The medical provider list screen. Created without arguments and pushed by the medical-categories
// screen; it builds its own module when its view loads and lists its own fixed category.
class AllMedicalProviderTabVC : public UIViewController {
public:
    AllMedicalProviderTabVC();

    std::string ownerClassName() const override { return "AllMedicalProviderTabVC"; }
    void viewDidLoad() override;

    std::shared_ptr<AllMedicalProvidersPresenterProtocol> presenter;
    // Layout name and reuse identifier of the row cell.
    std::string cellName = "AllMedicalCell";
    std::string cellID = "AllMedicalCellID";
    int currentPage = 1;
};

}  // namespace quil
