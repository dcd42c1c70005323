#pragma once

#include "quil/home/categories/CategoriesConfiguratorProtocol.h"

namespace quil {

// Joins screen, presenter, interactor and router of the medical-categories module.
class CategoriesConfigurator : public CategoriesConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<CategoriesVC>& vc) override;
};

}  // namespace quil
