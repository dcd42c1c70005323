#pragma once

#include "quil/core/CustomError.h"
#include "quil/core/enums/MainCategoriesEnum.h"

namespace quil {

// What the main-categories presenter tells its screen; held weakly by the presenter.
class ServicesViewProtocol {
public:
    virtual ~ServicesViewProtocol() = default;

    virtual void initUI() = 0;
    virtual void reloadCollectionView() = 0;
    virtual void showError(const CustomError& error) = 0;
    // Opens the vertical of a main category (or nothing for those without a screen).
    virtual void clickOnService(MainCategoriesEnum category) = 0;
    virtual void pullToRefresh() = 0;
    virtual void stopRefresher() = 0;
};

}  // namespace quil
