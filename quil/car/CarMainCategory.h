#pragma once

namespace quil {

// The server's main-category number of car services, sent as "MainCategoryId" by the car home and
// the car filter. A fixed number of the car vertical, not a value of MainCategoriesEnum.
inline constexpr int carMainCategoryId = 5;

}  // namespace quil
