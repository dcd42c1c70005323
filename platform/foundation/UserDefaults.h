#pragma once

#include "platform/foundation/DefaultsValue.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

// Persistent key-value settings. The whole store is one JSON file, replaced durably (a synced
// temporary file renamed over it, then the folder synced) on every change and on `synchronize`.
// A missing file starts an empty store. A file that cannot be read as settings (not JSON, not an
// object, nested too deeply, too large) never stops the host either: the store starts from the
// defaults, the file is kept aside as "<file>.bad" and one line is logged. Failures to write keep
// the values in memory while the process runs, are reported by `synchronize`, and log one line
// (the file's path, never a value) at the first failure after a success.
class UserDefaults {
public:
    // The store in the storage directory: `$XDG_CONFIG_HOME/quil`, else `~/.config/quil`, else a
    // folder in the temporary directory, unless a host or a test named another one.
    static UserDefaults& standard();
    // Points the standard store at `directory` and reloads it from there.
    static void setStorageDirectory(const std::filesystem::path& directory);
    static std::filesystem::path storageDirectory();
    static constexpr const char* fileName = "UserDefaults.json";
    static constexpr const char* badFileSuffix = ".bad";

    // A store kept in `file`, read at once.
    explicit UserDefaults(std::filesystem::path file);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    std::optional<DefaultsValue> object(const std::string& key) const;
    std::optional<std::string> string(const std::string& key) const;
    std::optional<std::vector<std::string>> stringArray(const std::string& key) const;
    // 0, 0.0 and false when absent or of another kind, like the platform.
    std::int64_t integer(const std::string& key) const;
    double doubleValue(const std::string& key) const;
    bool boolValue(const std::string& key) const;

    void set(DefaultsValue value, const std::string& key);
    void removeObject(const std::string& key);
    // Writes the file; false when it could not be written.
    bool synchronize();
    // Forgets the values in memory and reads the file again.
    void reload();
    std::filesystem::path file() const;

private:
    void load();
    std::optional<std::map<std::string, DefaultsValue>> readValues(std::string& problem) const;
    void setAsideBadFile(const std::string& problem);
    bool write();
    void moveTo(std::filesystem::path file);

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::map<std::string, DefaultsValue> values_;
    bool writeFailureLogged_ = false;
};

}  // namespace quil_platform
