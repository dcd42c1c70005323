#pragma once

namespace quil {

class AllMedicalProvidersCellProtocol;

// What the medical provider list screen asks of its presenter.
class AllMedicalProvidersPresenterProtocol {
public:
    virtual ~AllMedicalProvidersPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
    virtual int providersCount() const = 0;
    // Fills the row of provider `at`; a row outside the list gets empty texts.
    virtual void configureCell(AllMedicalProvidersCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int at) = 0;
    virtual void loadMore() = 0;
};

}  // namespace quil
