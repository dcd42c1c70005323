#pragma once

#include "quil/core/CustomError.h"

namespace quil {

// What the medical-categories presenter tells its screen; held weakly by the presenter.
class CategoriesViewProtocol {
public:
    virtual ~CategoriesViewProtocol() = default;

    virtual void initUI() = 0;
    virtual void showError(const CustomError& error) = 0;
    virtual void reloadCollectionView() = 0;
};

}  // namespace quil
