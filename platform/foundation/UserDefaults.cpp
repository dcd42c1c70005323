#include "platform/foundation/UserDefaults.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace quil_platform {

namespace {

using Json = nlohmann::json;

std::optional<DefaultsValue> decode(const Json& json) {
    switch (json.type()) {
        case Json::value_t::string: return DefaultsValue(json.get<std::string>());
        case Json::value_t::boolean: return DefaultsValue(json.get<bool>());
        case Json::value_t::number_integer: return DefaultsValue(json.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            if (json.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
                return DefaultsValue(json.get<double>());
            }
            return DefaultsValue(json.get<std::int64_t>());
        case Json::value_t::number_float: return DefaultsValue(json.get<double>());
        case Json::value_t::array: {
            DefaultsValue::Array values;
            for (const Json& element : json) {
                auto value = decode(element);
                if (!value) return std::nullopt;
                values.push_back(std::move(*value));
            }
            return DefaultsValue(std::move(values));
        }
        default: return std::nullopt;  // null and objects are not values of the store
    }
}

Json encode(const DefaultsValue& value) {
    if (const auto* text = value.string()) return *text;
    if (auto number = value.integer()) return *number;
    if (auto flag = value.boolean()) return *flag;
    if (const auto* values = value.array()) {
        Json array = Json::array();
        for (const DefaultsValue& element : *values) array.push_back(encode(element));
        return array;
    }
    return *value.number();
}

std::filesystem::path defaultStorageDirectory() {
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
    static std::filesystem::path directory = defaultStorageDirectory();
    return directory;
}

std::string temporaryName(const std::filesystem::path& file) {
    std::random_device random;
    std::ostringstream name;
    name << file.filename().string() << ".tmp-" << std::hex << random() << random();
    return name.str();
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(storageDirectory() / fileName);
    return defaults;
}

void UserDefaults::setStorageDirectory(const std::filesystem::path& directory) {
    {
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
    values_.clear();
    std::ifstream stream(file_, std::ios::binary);
    if (!stream) return;
    const Json document = Json::parse(stream, nullptr, false);
    if (!document.is_object()) return;  // corrupt: start empty
    for (const auto& [key, json] : document.items()) {
        if (auto value = decode(json)) values_.insert_or_assign(key, std::move(*value));
    }
}

bool UserDefaults::write() const {
    Json document = Json::object();
    for (const auto& [key, value] : values_) document[key] = encode(value);
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    const auto temporary = file_.parent_path() / temporaryName(file_);
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << text;
        stream.flush();
        if (!stream) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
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
    values_.insert_or_assign(key, std::move(value));
    write();
}

void UserDefaults::removeObject(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) != 0) write();
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    return write();
}

}  // namespace quil_platform
