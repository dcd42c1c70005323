#pragma once

#include <functional>
#include <mutex>
#include <optional>

namespace quil_platform {

// A global created once, on its first use, and safe against concurrent first use.
template <typename T>
class Lazy {
public:
    explicit Lazy(std::function<T()> make) : make_(std::move(make)) {}

    const T& get() const {
        std::call_once(once_, [this] { value_.emplace(make_()); });
        return *value_;
    }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }

private:
    std::function<T()> make_;
    mutable std::once_flag once_;
    mutable std::optional<T> value_;
};

}  // namespace quil_platform
