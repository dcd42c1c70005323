#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace quil_platform {

// Values kept by key, at most `capacity` of them: when one more is kept, the one used longest ago
// goes. Not locked: the cache that owns it holds its own lock.
template <class Key, class Value>
class RecentlyUsedEntries {
public:
    explicit RecentlyUsedEntries(std::size_t capacity) : capacity_(capacity) {}

    // The value kept for `key`, counted as used now; nullptr when there is none.
    template <class K>
    Value* find(const K& key) {
        auto found = entries_.find(key);
        if (found == entries_.end()) return nullptr;
        found->second.lastUse = ++uses_;
        return &found->second.value;
    }

    void keep(const Key& key, Value value) {
        entries_.insert_or_assign(key, Entry{std::move(value), ++uses_});
        if (entries_.size() <= capacity_) return;
        const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        entries_.erase(oldest);
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUse = 0;
    };

    const std::size_t capacity_;
    std::map<Key, Entry, std::less<>> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace quil_platform
