#pragma once

namespace quil {

// The server's main-category number of the wedding vertical, sent as "MainCategoryId" by the
// wedding home. A fixed number of the wedding vertical, not a value of MainCategoriesEnum.
inline constexpr int weddingMainCategoryId = 11;

}  // namespace quil
