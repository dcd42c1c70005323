#pragma once

#include <optional>
#include <string_view>

namespace quil {

// Case of an enumeration from its raw value: `fromRaw<ContactType>(6)`. Each enumeration's header
// declares the explicit specialisation that it supports; any other raw value gives no case.
template <typename E>
std::optional<E> fromRaw(int raw);

template <typename E>
std::optional<E> fromRaw(std::string_view raw);

}  // namespace quil
