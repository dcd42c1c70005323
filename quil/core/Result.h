#pragma once

#include "quil/core/CustomError.h"

#include <utility>
#include <variant>

namespace quil {

// The outcome of a request: the decoded value or the failure.
template <typename T>
class Result {
public:
    static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result failure(CustomError error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool isSuccess() const { return storage_.index() == 0; }
    bool isFailure() const { return storage_.index() == 1; }

    // Preconditions: isSuccess() for value(), isFailure() for error().
    const T& value() const& { return std::get<0>(storage_); }
    T& value() & { return std::get<0>(storage_); }
    T&& value() && { return std::get<0>(std::move(storage_)); }
    const CustomError& error() const { return std::get<1>(storage_); }

    // The value, or nothing for a failure.
    const T* valueIfSuccess() const { return std::get_if<0>(&storage_); }
    const CustomError* errorIfFailure() const { return std::get_if<1>(&storage_); }

private:
    template <std::size_t Index, typename V>
    Result(std::in_place_index_t<Index> index, V&& value) : storage_(index, std::forward<V>(value)) {}

    std::variant<T, CustomError> storage_;
};

}  // namespace quil
