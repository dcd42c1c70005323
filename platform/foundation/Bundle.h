#pragma once

#include "platform/foundation/DirectoryListingCache.h"
#include "platform/foundation/ParsedFileCache.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace quil_platform {

// A bundle of resources: a directory on disk (the host's main bundle, or a language folder such
// as "ar.lproj" inside it) or a set of files compiled into the library ("HomeVC.json" -> text).
//
// Localised texts come from `<table>.strings` in the language folder the platform chooses: the
// first preferred language (user defaults "AppleLanguages") that has a folder, trying "ar-EG"
// then "ar", else "en", else "Base"; a bundle opened on a ".lproj" folder reads its own files.
// The lookup dispatches through the object runtime, selector "localizedStringForKey:value:table:"
// of class "Bundle", so it can be exchanged; its implementation has the type
// `LocalizedStringMethod`, receiver first.
class Bundle {
public:
    using LocalizedStringMethod =
        std::function<std::string(const Bundle* self, std::string key,
                                  std::optional<std::string> value,
                                  std::optional<std::string> table)>;
    static constexpr const char* className = "Bundle";
    static constexpr const char* localizedStringSelector = "localizedStringForKey:value:table:";
    static constexpr const char* languagesKey = "AppleLanguages";

    // The host's main bundle: the directory named by `setMainBundlePath`, by default the
    // directory of the running executable. The same object until the path changes.
    static std::shared_ptr<Bundle> main();
    static void setMainBundlePath(const std::filesystem::path& path);
    static std::filesystem::path mainBundlePath();
    // A bundle on a directory; nullptr when `path` is not a directory.
    static std::shared_ptr<Bundle> atPath(const std::filesystem::path& path);
    // A bundle of files held in memory; names are relative paths ("en.lproj/Localizable.strings").
    static std::shared_ptr<Bundle> inMemory(std::string identifier,
                                            std::map<std::string, std::string> files);
    // Registers class "Bundle" and its methods with the runtime when they are not there yet.
    // Every lookup asks for it (it works once per runtime generation, see Runtime::generation);
    // code that exchanges the methods calls it first.
    static void registerRuntimeMethods();
    // The stored preferred languages, most preferred first.
    static std::vector<std::string> preferredLanguages();

    // The resource `name.type` (or `name` for an empty type): at the top of the bundle, else in the
    // chosen language folder. Directories count ("ar-EG", "lproj"). Names that leave the bundle
    // ("..", absolute paths) find nothing. Only bundles on disk have paths.
    std::optional<std::filesystem::path> path(const std::string& forResource,
                                              const std::string& ofType) const;
    // The contents of that resource, for both kinds of bundle; nothing for a directory.
    std::optional<std::string> contents(const std::string& ofResource,
                                        const std::string& ofType) const;
    // That resource as `parse` turns its contents into a `T`, kept so that a file is read and
    // parsed once: a bundle in memory keeps it for its life, a bundle on disk reads the file again
    // only after it changed (ParsedFileCache). Nothing when the bundle has no such file. Callers
    // get the same immutable object until the file changes.
    template <class T>
    std::shared_ptr<const T> parsedContents(const std::string& ofResource, const std::string& ofType,
                                            const std::function<T(const std::string& contents)>& parse) const {
        auto relative = locateFile(ofResource, ofType);
        if (!relative) return nullptr;
        return std::static_pointer_cast<const T>(keptParse(*relative, typeid(T), [&parse](const std::string& contents) {
            return std::make_shared<const T>(parse(contents));
        }));
    }
    // File names at the top of the bundle with that extension ("Cairo-Bold.ttf"), sorted.
    std::vector<std::string> resourceNames(const std::string& ofType) const;

    // The localised text for `key` from table `table` ("Localizable" when absent or empty);
    // a missing key gives `value` when it is non-empty, else the key.
    std::string localizedString(const std::string& key,
                                std::optional<std::string> value = std::nullopt,
                                std::optional<std::string> table = std::nullopt) const;
    // The language folder (without ".lproj") lookups read; nothing when the bundle has none or is
    // itself a language folder.
    std::optional<std::string> preferredLocalization() const;
    // Names of the language folders, without ".lproj", sorted.
    std::vector<std::string> localizations() const;

    bool isMainBundle() const;
    // Same directory, or the same in-memory bundle.
    bool operator==(const Bundle& other) const;
    std::optional<std::filesystem::path> bundlePath() const { return root_; }
    const std::string& identifier() const { return identifier_; }

    using Table = std::map<std::string, std::string>;

private:
    Bundle(std::optional<std::filesystem::path> root, std::string identifier,
           std::map<std::string, std::string> files);

    // The platform's own lookup: the implementation first registered for the selector.
    std::string lookUpLocalizedString(const std::string& key,
                                      const std::optional<std::string>& value,
                                      const std::optional<std::string>& table) const;
    using EntryKind = DirectoryListingCache::Kind;
    using Listing = DirectoryListingCache::Listing;

    bool isLanguageFolder() const;
    // The listing of a bundle on disk's top folder, fetched once by lookups that ask it several
    // times; nullptr for a bundle in memory.
    std::shared_ptr<const Listing> topListing() const;
    // What `relative` is in the bundle; `top` is the top folder's listing when already fetched.
    // On disk a file that is not there is answered from the kept listings of its folders.
    EntryKind kindOf(const std::string& relative, const Listing* top = nullptr) const;
    bool hasFile(const std::string& relative) const { return kindOf(relative) == EntryKind::file; }
    std::optional<std::string> preferredLocalization(const Listing* top) const;
    std::optional<std::string> readFile(const std::string& relative) const;
    std::optional<std::string> locate(const std::string& fileName) const;
    std::optional<std::string> locateFile(const std::string& resource, const std::string& type) const;
    ParsedFileCache::Parsed keptParse(const std::string& relative, std::type_index kind,
                                      const ParsedFileCache::Parse& parse) const;
    // The strings table at `relative`, which the caller found to be a file.
    std::shared_ptr<const Table> table(const std::string& relative) const;

    std::optional<std::filesystem::path> root_;
    std::string identifier_;
    std::map<std::string, std::string> files_;
    bool languageFolder_;  // asked by every lookup: worked out once
    mutable std::mutex cacheMutex_;
    // What the files of a bundle in memory were parsed into, by path and kind.
    mutable std::map<std::pair<std::string, std::type_index>, ParsedFileCache::Parsed> memoryParsed_;
};

}  // namespace quil_platform
