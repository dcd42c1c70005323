#pragma once

namespace quil {

// The medical-categories router: the screen opens the provider list itself, so it routes nothing.
class CategoriesRouterProtocol {
public:
    virtual ~CategoriesRouterProtocol() = default;
};

}  // namespace quil
