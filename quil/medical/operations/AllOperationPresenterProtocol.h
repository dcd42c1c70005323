#pragma once

namespace quil {

class AllOperationCellProtocol;

// What the operations list screen asks of its presenter.
class AllOperationPresenterProtocol {
public:
    virtual ~AllOperationPresenterProtocol() = default;
    virtual void viewDidLoad() = 0;
    virtual int serviceCount() const = 0;
    // Fills the row of operation `at`; a row outside the list gets empty texts and no heart.
    virtual void configureCell(AllOperationCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int at) = 0;
    virtual void loadMore() = 0;
};

}  // namespace quil
