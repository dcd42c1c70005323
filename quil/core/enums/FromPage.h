#pragma once

#include <string>

namespace quil {

// How a provider list was opened; the list chooses its request by it.
enum class FromPage { Search, Filter, ViewAll };

std::string toString(FromPage value);

}  // namespace quil
