#pragma once

#include "quil/core/ModulePresenter.h"
#include "quil/medical/MedicalPaging.h"
#include "quil/medical/providers/AllMedicalProvidersInteractorOutputProtocol.h"
#include "quil/medical/providers/AllMedicalProvidersPresenterProtocol.h"
#include "quil/medical/providers/CatMedicalProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace quil {

class AllMedicalProvidersInteractorProtocol;
class AllMedicalProvidersRouterProtocol;
class AllMedicalProvidersViewProtocol;

// Pages through the providers of the fixed medical category and turns each into the texts of a
// row. The paging fields and their rule come from MedicalPaging.
class AllMedicalProvidersPresenter
    : public ModulePresenter<AllMedicalProvidersPresenter, AllMedicalProvidersViewProtocol,
                             AllMedicalProvidersRouterProtocol, AllMedicalProvidersInteractorProtocol>,
      public AllMedicalProvidersPresenterProtocol,
      public AllMedicalProvidersInteractorOutputProtocol,
      public MedicalPaging,
      public std::enable_shared_from_this<AllMedicalProvidersPresenter> {
public:
    // The one category the medical list shows.
    static constexpr int medicalCategoryId = 7;
    static constexpr const char* doctorAvatar = "doctorAvatar";
    static constexpr const char* hospitalAvatar = "hospitalAvatar";

    using ModulePresenter::ModulePresenter;

    // The screen's set-up, then page 1.
    void viewDidLoad() override;
    int providersCount() const override;
    void configureCell(AllMedicalProvidersCellProtocol& cell, int at) override;
    void didItemSelected(int at) override;
    void loadMore() override;
    void allMedicalProviders(Result<CatMedicalProviderModel> result) override;

    // The row's price text: the grouped amount directly followed by the localised "egp/Month".
    std::string calculatePrice(double with) const;
    // The placeholder picture of a provider type: "hospitalAvatar" for 2, else "doctorAvatar".
    static const char* avatarFor(std::optional<std::int64_t> type);

    // Every provider received so far, later pages appended.
    std::vector<CatMedicalProvider> catMedicalProviders;
};

}  // namespace quil
