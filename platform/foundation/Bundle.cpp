/*
 * Resolves named resources and localised strings in a bundle, which is either a folder on disk or
 * an in-memory map from relative paths to contents. Lookups first refuse names that could leave
 * the bundle. They then try the name at the top, and after that inside the preferred language
 * folder, chosen from the stored languages followed by "en" and "Base". Folder contents come from
 * shared directory listings, and parsed tables come from a shared parse cache on disk or a
 * per-bundle map in memory. The main bundle is built lazily from a settable path under one mutex,
 * and localizedString is answered through a method registered with the runtime.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/Console.h"
#include "platform/foundation/StringsFile.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quil_platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* languageFolderExtension = ".lproj";

// Guards both the main bundle path and its instance, so a path change and a rebuild of the bundle
// never interleave.
std::mutex& mainBundleMutex() {
    static std::mutex mutex;
    return mutex;
}

fs::path executableDirectory() {
    std::error_code error;
    // Reads the running executable's path from the /proc link; when that fails, the current
    // working directory is used instead.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : executable.parent_path();
}

fs::path absolutePath(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // If making the path absolute fails, the given path is kept; either way "." and ".." parts are
    // folded lexically, without touching the disk.
    return (error ? path : absolute).lexically_normal();
}

fs::path& mainBundlePathSetting() {
    // The default main bundle is the executable's folder, computed once on first use.
    static fs::path path = executableDirectory();
    return path;
}

std::shared_ptr<Bundle>& mainBundleInstance() {
    static std::shared_ptr<Bundle> bundle;
    return bundle;
}

// A resource name stays inside its bundle: relative, without "..".
// Every lookup asks this, so it reads the text as it is: "/" separates parts, as it does for
// std::filesystem::path on this platform.
bool staysInside(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    // Checks each '/'-separated part, including an empty last part after a trailing slash.
    // "a/../b" fails at its second part, while "a..b" and "..a" pass, because only a whole part
    // equal to ".." is refused.
    for (std::size_t start = 0; start <= relative.size();) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        if (relative.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string fileName(const std::string& name, const std::string& type) {
    if (type.empty()) return name;
    // The type may be given with or without its dot: ("Main", "json") and ("Main", ".json") both
    // give "Main.json". An empty type leaves the name unchanged.
    return name + (type.front() == '.' ? type : "." + type);
}

std::vector<std::string> languageCandidates(const std::string& language) {
    std::vector<std::string> candidates{language};
    const auto separator = language.find_first_of("-_");
    // A language with a region also tries its base: "pt-BR" gives ["pt-BR", "pt"] and "en_GB"
    // gives ["en_GB", "en"]. A separator at position 0 adds nothing.
    if (separator != std::string::npos && separator > 0) {
        candidates.push_back(language.substr(0, separator));
    }
    return candidates;
}

Bundle::Table parseTable(const std::string& data, const std::string& name) {
    auto result = StringsFile::parse(data);
    // A malformed table is logged, but the pairs that were read from it are still used.
    if (result.error) print("Bundle: malformed strings table", name + ":", *result.error);
    return std::move(result.pairs);
}

}  // namespace

Bundle::Bundle(std::optional<fs::path> root, std::string identifier,
               std::map<std::string, std::string> files)
    : root_(std::move(root)),
      identifier_(std::move(identifier)),
      files_(std::move(files)),
      languageFolder_(root_ && root_->extension() == languageFolderExtension) {}

std::shared_ptr<Bundle> Bundle::main() {
    std::lock_guard lock(mainBundleMutex());
    auto& bundle = mainBundleInstance();
    // Rebuilt lazily after setMainBundlePath clears it; the identifier is the last component of
    // the folder's path.
    if (!bundle) {
        const fs::path path = mainBundlePathSetting();
        bundle.reset(new Bundle(path, path.filename().string(), {}));
    }
    return bundle;
}

void Bundle::setMainBundlePath(const fs::path& path) {
    std::lock_guard lock(mainBundleMutex());
    mainBundlePathSetting() = absolutePath(path);
    // Dropping the instance makes the next main() build a bundle for the new path; bundles already
    // handed out keep their old root.
    mainBundleInstance().reset();
}

fs::path Bundle::mainBundlePath() {
    std::lock_guard lock(mainBundleMutex());
    return mainBundlePathSetting();
}

std::shared_ptr<Bundle> Bundle::atPath(const fs::path& path) {
    std::error_code error;
    // Returns null when the path is not an existing directory or cannot be checked.
    if (!fs::is_directory(path, error)) return nullptr;
    const fs::path absolute = absolutePath(path);
    return std::shared_ptr<Bundle>(new Bundle(absolute, absolute.filename().string(), {}));
}

std::shared_ptr<Bundle> Bundle::inMemory(std::string identifier,
                                         std::map<std::string, std::string> files) {
    // With no root, every lookup reads files_, whose keys are '/'-separated relative paths.
    return std::shared_ptr<Bundle>(new Bundle(std::nullopt, std::move(identifier), std::move(files)));
}

void Bundle::registerRuntimeMethods() {
    // Every lookup calls this: within one runtime generation (no restore since) it has nothing to do.
    static std::atomic<std::uint64_t> registeredIn{0};
    Runtime& runtime = Runtime::shared();
    const std::uint64_t generation = runtime.generation();
    // The acquire load pairs with the release store below, so a thread that sees the current
    // generation also sees the writes made before that store.
    if (registeredIn.load(std::memory_order_acquire) == generation) return;
    // Checked by selector, not by class, so that it holds whoever registered the class first and
    // after a test restored an earlier runtime state.
    if (!runtime.respondsToSelector(className, localizedStringSelector)) {
        runtime.registerClass(className);
        runtime.addMethod(className, localizedStringSelector,
                          LocalizedStringMethod([](const Bundle* self, std::string key,
                                                   std::optional<std::string> value,
                                                   std::optional<std::string> table) {
                              // The registered method only forwards to lookUpLocalizedString.
                              return self->lookUpLocalizedString(key, value, table);
                          }),
                          "@@:@@@");
    }
    // The generation is recorded even when another registrant already answered the selector, so
    // later calls skip the check until the runtime's generation changes.
    registeredIn.store(generation, std::memory_order_release);
}

std::vector<std::string> Bundle::preferredLanguages() {
    // The stored value may be one string or an array. Array entries that are not strings are
    // skipped, and no stored value gives an empty list.
    const auto stored = UserDefaults::standard().object(languagesKey);
    if (!stored) return {};
    if (const std::string* language = stored->string()) return {*language};
    std::vector<std::string> languages;
    if (const auto* values = stored->array()) {
        for (const auto& value : *values) {
            if (const std::string* language = value.string()) languages.push_back(*language);
        }
    }
    return languages;
}

// Compares with main() by root path, so a separately made bundle for the same folder counts as the
// main one.
bool Bundle::isMainBundle() const { return *this == *main(); }

bool Bundle::operator==(const Bundle& other) const {
    // Two on-disk bundles are equal when their root paths match; an in-memory bundle equals only
    // itself.
    if (root_ && other.root_) return *root_ == *other.root_;
    return this == &other;
}

bool Bundle::isLanguageFolder() const { return languageFolder_; }

std::shared_ptr<const Bundle::Listing> Bundle::topListing() const {
    return root_ ? DirectoryListingCache::shared().listing(root_->string()) : nullptr;
}

Bundle::EntryKind Bundle::kindOf(const std::string& relative, const Listing* top) const {
    if (!root_) {
        // In memory a folder exists only through its files. "img" is a directory when the first
        // key at or after "img/" in sorted order starts with that prefix.
        if (files_.count(relative) != 0) return EntryKind::file;
        const std::string prefix = relative + "/";
        auto next = files_.lower_bound(prefix);
        return next != files_.end() && next->first.starts_with(prefix) ? EntryKind::directory : EntryKind::none;
    }
    // Walks the path a folder at a time, each answered by that folder's kept listing.
    std::string directory = root_->string();
    std::shared_ptr<const Listing> held;
    const Listing* listing = top;
    for (std::size_t start = 0;;) {
        if (listing == nullptr) {
            held = DirectoryListingCache::shared().listing(directory);
            if (!held) return EntryKind::none;
            listing = held.get();
        }
        const std::size_t slash = relative.find('/', start);
        const std::size_t end = slash == std::string::npos ? relative.size() : slash;
        const std::string_view name(relative.data() + start, end - start);
        // Empty parts and "." keep the walk in the same folder, so "a//b" resolves like "a/b" and
        // "./b" like "b".
        const bool here = name.empty() || name == ".";
        // A folder on the way, in a folder answered a name at a time, is left to its own listing,
        // which finds no folder there: one look at the disk instead of two.
        const bool passedToItsListing = slash != std::string::npos && listing->asksEachName();
        const EntryKind kind = here || passedToItsListing ? EntryKind::directory : listing->kindOf(name);
        // The last part's kind is the answer; any earlier part that is not a folder makes the
        // whole path none.
        if (slash == std::string::npos || kind != EntryKind::directory) {
            return slash == std::string::npos ? kind : EntryKind::none;
        }
        start = slash + 1;
        if (here) continue;
        if (!directory.ends_with('/')) directory += '/';
        directory.append(name);
        // The next part is read from this subfolder's own listing, fetched at the top of the loop;
        // held keeps that listing alive while it is in use.
        listing = nullptr;
    }
}

std::optional<std::string> Bundle::readFile(const std::string& relative) const {
    if (!root_) {
        auto found = files_.find(relative);
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }
    // The file must pass hasFile before it is opened. Binary mode keeps the bytes unchanged, and a
    // stream error during the read gives nothing rather than partial contents.
    if (!hasFile(relative)) return std::nullopt;
    std::ifstream stream(*root_ / relative, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream data;
    data << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return data.str();
}

std::optional<std::string> Bundle::preferredLocalization() const {
    const auto top = topListing();
    return preferredLocalization(top.get());
}

std::optional<std::string> Bundle::preferredLocalization(const Listing* top) const {
    if (isLanguageFolder()) return std::nullopt;
    std::vector<std::string> candidates;
    for (const auto& language : preferredLanguages()) {
        for (auto& candidate : languageCandidates(language)) candidates.push_back(candidate);
    }
    // Candidates run through each stored language and its base, then "en", then "Base"; the first
    // with a matching ".lproj" folder wins. With stored ["fr-CA"] and only en.lproj present, the
    // result is "en".
    candidates.insert(candidates.end(), {"en", "Base"});
    for (const auto& candidate : candidates) {
        const std::string folder = candidate + languageFolderExtension;
        // A stored language that starts with '/' or has a ".." part is skipped, so a folder name
        // built from it cannot leave the bundle.
        if (staysInside(candidate) && kindOf(folder, top) == EntryKind::directory) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Bundle::localizations() const {
    std::vector<std::string> names;
    const auto addFolder = [&](const std::string& name) {
        const fs::path path(name);
        if (path.extension() == languageFolderExtension) names.push_back(path.stem().string());
    };
    if (root_) {
        std::error_code error;
        // An error ends the scan quietly with whatever names were collected; only folders with the
        // .lproj extension count.
        for (fs::directory_iterator it(*root_, error), end; !error && it != end; it.increment(error)) {
            if (it->is_directory(error)) addFolder(it->path().filename().string());
        }
    } else {
        for (const auto& [name, contents] : files_) {
            const auto slash = name.find('/');
            // In memory a language folder shows up only through the files inside it, named by the
            // first part of a key.
            if (slash != std::string::npos) addFolder(name.substr(0, slash));
        }
    }
    std::sort(names.begin(), names.end());
    // Names are sorted and then deduplicated, because many in-memory files share one folder.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::string> Bundle::locate(const std::string& name) const {
    if (!staysInside(name)) return std::nullopt;
    const auto top = topListing();
    if (root_ && !top) return std::nullopt;  // the bundle's folder is gone
    // The top-level name wins over a localised copy, and a folder of that name also counts as
    // found. "Main.strings" at the top is returned before "en.lproj/Main.strings" is looked at.
    if (kindOf(name, top.get()) != EntryKind::none) return name;
    if (auto language = preferredLocalization(top.get())) {
        const std::string localized = *language + languageFolderExtension + "/" + name;
        if (kindOf(localized, top.get()) != EntryKind::none) return localized;
    }
    return std::nullopt;
}

std::optional<fs::path> Bundle::path(const std::string& forResource,
                                     const std::string& ofType) const {
    // Only on-disk bundles have paths; in-memory bundles answer through contents.
    if (!root_ || forResource.empty()) return std::nullopt;
    auto relative = locate(fileName(forResource, ofType));
    if (!relative) return std::nullopt;
    return *root_ / *relative;
}

std::optional<std::string> Bundle::locateFile(const std::string& resource, const std::string& type) const {
    if (resource.empty()) return std::nullopt;
    return locate(fileName(resource, type));
}

std::optional<std::string> Bundle::contents(const std::string& ofResource,
                                            const std::string& ofType) const {
    auto relative = locateFile(ofResource, ofType);
    if (!relative) return std::nullopt;
    return readFile(*relative);
}

ParsedFileCache::Parsed Bundle::keptParse(const std::string& relative, std::type_index kind,
                                          const ParsedFileCache::Parse& parse) const {
    // On disk, parses are shared process-wide, keyed by full path and kind; in memory they live in
    // this bundle's map, keyed by relative path and kind.
    if (root_) return ParsedFileCache::shared().parsed(*root_ / relative, kind, parse);
    auto file = files_.find(relative);
    if (file == files_.end()) return nullptr;  // a folder
    const auto key = std::make_pair(relative, kind);
    {
        std::lock_guard lock(cacheMutex_);
        if (auto kept = memoryParsed_.find(key); kept != memoryParsed_.end()) return kept->second;
    }
    // Parsed outside the lock: a parser may stop the program, or log.
    ParsedFileCache::Parsed parsed = parse(file->second);
    std::lock_guard lock(cacheMutex_);
    // If another thread stored the same file meanwhile, emplace keeps that first result and
    // returns it, so every caller shares one parse.
    return memoryParsed_.emplace(key, std::move(parsed)).first->second;
}

std::vector<std::string> Bundle::resourceNames(const std::string& ofType) const {
    // The suffix is the type with a leading dot, such as ".json". A name must be longer than the
    // suffix, so a file named just ".json" is left out. Only top-level files are listed, and they
    // are sorted.
    const std::string suffix = fileName("", ofType);
    std::vector<std::string> names;
    const auto consider = [&](const std::string& name) {
        if (name.size() > suffix.size() && name.ends_with(suffix)) names.push_back(name);
    };
    if (root_) {
        std::error_code error;
        for (fs::directory_iterator it(*root_, error), end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error)) consider(it->path().filename().string());
        }
    } else {
        for (const auto& [name, contents] : files_) {
            if (name.find('/') == std::string::npos) consider(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<const Bundle::Table> Bundle::table(const std::string& relative) const {
    return std::static_pointer_cast<const Table>(keptParse(relative, typeid(Table), [&](const std::string& contents) {
        // This name only labels the log line about a malformed table.
        const std::string name = root_ ? (*root_ / relative).string() : identifier_ + "/" + relative;
        return std::make_shared<const Table>(parseTable(contents, name));
    }));
}

std::string Bundle::localizedString(const std::string& key, std::optional<std::string> value,
                                    std::optional<std::string> table) const {
    registerRuntimeMethods();
    static const std::string cls = className;  // made once: every localised text passes here
    static const std::string selector = localizedStringSelector;
    // The call goes through the runtime, so the method registered for the selector answers it;
    // registerRuntimeMethods installs one that calls lookUpLocalizedString.
    return Runtime::shared().send<std::string>(cls, selector, this, key, std::move(value), std::move(table));
}

std::string Bundle::lookUpLocalizedString(const std::string& key,
                                          const std::optional<std::string>& value,
                                          const std::optional<std::string>& table) const {
    // A missing or empty table name means "Localizable.strings".
    const std::string name = (table && !table->empty() ? *table : "Localizable") + ".strings";
    const auto top = topListing();
    std::vector<std::string> candidates;
    // The preferred language's copy is tried before the top-level table.
    if (auto language = preferredLocalization(top.get())) {
        candidates.push_back(*language + languageFolderExtension + "/" + name);
    }
    candidates.push_back(name);
    for (const auto& relative : candidates) {
        // A candidate that is not a plain file is skipped, so the top-level table is used only
        // when the language folder has no table of that name.
        if (!staysInside(relative) || kindOf(relative, top.get()) != EntryKind::file) continue;
        if (auto strings = this->table(relative)) {
            auto found = strings->find(key);
            if (found != strings->end()) return found->second;
            break;  // the chosen table lacks the key: no other table is consulted
        }
    }
    // For a missing key, the given value is returned when it is non-empty, and otherwise the key
    // itself: key "title" with no value returns "title".
    return value && !value->empty() ? *value : key;
}

}  // namespace quil_platform
