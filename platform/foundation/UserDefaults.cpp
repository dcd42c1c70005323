/*
 * Keeps settings in a map guarded by a per-store mutex, loads it from one file at construction, on
 * a move or on reload, and writes the whole map back through DurableFile after each change. The
 * standard store's directory is a process-wide setting under its own mutex, taken from the
 * environment at first use. The private helpers load, write and setAsideBadFile expect mutex_ to
 * be held by the public caller, except during construction, when no other thread can reach the
 * object. All typed getters go through object(), which returns a copy of the value taken under the
 * lock.
 */
#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/Console.h"
#include "platform/foundation/DefaultsDocument.h"
#include "platform/foundation/DurableFile.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace quil_platform {

namespace {

std::filesystem::path defaultStorageDirectory() {
    // A set but empty variable counts as unset.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config) {
        return std::filesystem::path(config) / "quil";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        return std::filesystem::path(home) / ".config" / "quil";
    }
    std::error_code error;
    auto temporary = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path("/tmp") : temporary) / "quil";
}

std::mutex& storageMutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& storageDirectorySetting() {
    // A function-local static: the environment is read once, on first use.
    static std::filesystem::path directory = defaultStorageDirectory();
    return directory;
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    // Built from the directory at the first call; later directory changes reach it through moveTo.
    static UserDefaults defaults(storageDirectory() / fileName);
    return defaults;
}

void UserDefaults::setStorageDirectory(const std::filesystem::path& directory) {
    {
        // The lock is released before standard() runs, because its first call reads
        // storageDirectory(), which takes the same non-recursive mutex.
        std::lock_guard lock(storageMutex());
        storageDirectorySetting() = directory;
    }
    standard().moveTo(directory / fileName);
}

std::filesystem::path UserDefaults::storageDirectory() {
    std::lock_guard lock(storageMutex());
    return storageDirectorySetting();
}

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) { load(); }

void UserDefaults::moveTo(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    file_ = std::move(file);
    // A new file gets a fresh failure log line.
    writeFailureLogged_ = false;
    load();
}

void UserDefaults::reload() {
    std::lock_guard lock(mutex_);
    load();
}

std::filesystem::path UserDefaults::file() const {
    std::lock_guard lock(mutex_);
    return file_;
}

void UserDefaults::load() {
    // Cleared first, so every failure path leaves an empty store rather than the previous values.
    values_.clear();
    std::error_code error;
    const auto size = std::filesystem::file_size(file_, error);
    if (error || size == 0) return;  // no settings yet (an empty file is an interrupted first write)
    std::string problem;
    // Checked before reading, so an oversized file is never loaded into memory.
    if (size > DefaultsDocument::maximumSize) {
        problem = "larger than the limit";
    } else if (auto values = readValues(problem)) {
        values_ = std::move(*values);
        return;
    }
    setAsideBadFile(problem);
}

std::optional<DefaultsDocument::Values> UserDefaults::readValues(std::string& problem) const {
    std::ifstream stream(file_, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    // A failed open leaves failbit set without eofbit and is reported as unreadable.
    if (!stream && !stream.eof()) {
        problem = "unreadable";
        return std::nullopt;
    }
    return DefaultsDocument::parse(text, problem);
}

// Stored settings that cannot be read must never stop the host: the store starts from the
// defaults, and the file is kept for whoever wants to look at it.
void UserDefaults::setAsideBadFile(const std::string& problem) {
    std::filesystem::path aside = file_;
    aside += badFileSuffix;
    std::error_code error;
    // The error_code form does not throw; if the rename fails, the store still starts empty and
    // the log line says so.
    std::filesystem::rename(file_, aside, error);
    print("UserDefaults: ignored the stored settings in", file_.string(), "(" + problem + ");",
          error ? "could not move them aside" : "kept them as " + aside.string());
}

bool UserDefaults::write() {
    // The whole map is written each time; callers hold mutex_.
    const bool written = DurableFile::replace(file_, DefaultsDocument::serialise(values_));
    if (written) {
        // A success rearms the log, so the next failure after it is reported once.
        writeFailureLogged_ = false;
    } else if (!writeFailureLogged_ && Console::isEnabled()) {
        // Counted only when written: a host that switches logging on later still learns of it.
        print("UserDefaults: cannot save the settings to", file_.string() + "; they are kept in memory until the host exits");
        writeFailureLogged_ = true;
    }
    return written;
}

std::optional<DefaultsValue> UserDefaults::object(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> UserDefaults::string(const std::string& key) const {
    auto value = object(key);
    if (!value || !value->isString()) return std::nullopt;
    return *value->string();
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(const std::string& key) const {
    auto value = object(key);
    return value ? value->stringArray() : std::nullopt;
}

std::int64_t UserDefaults::integer(const std::string& key) const {
    auto value = object(key);
    if (!value) return 0;
    if (auto number = value->integer()) return *number;
    // A floating-point value reads truncated, when it fits.
    if (auto number = value->number(); number && *number > -9.2e18 && *number < 9.2e18) {
        return static_cast<std::int64_t>(*number);
    }
    return 0;
}

double UserDefaults::doubleValue(const std::string& key) const {
    auto value = object(key);
    return value ? value->number().value_or(0.0) : 0.0;
}

bool UserDefaults::boolValue(const std::string& key) const {
    auto value = object(key);
    return value ? value->boolean().value_or(false) : false;
}

void UserDefaults::set(DefaultsValue value, const std::string& key) {
    std::lock_guard lock(mutex_);
    // The outcome of the write is not returned here; failures show through synchronize and the
    // one-line log.
    values_.insert_or_assign(key, std::move(value));
    write();
}

void UserDefaults::removeObject(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Removing an absent key writes nothing.
    if (values_.erase(key) != 0) write();
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    return write();
}

}  // namespace quil_platform
