/*
 * Checks that the layout JSON files are embedded byte for byte and that the framework bundle
 * serves the library's own layout files. Both tests rebuild the expected data from disk with
 * layoutFilesOnDisk, which keys each file as "layouts/<name>.json". The first test compares that
 * map with quil_fixture::embeddedFixtureFiles. The second strips ".json" from each key and asks
 * the bundle for that resource with type "json".
 */
#include "platform/foundation/Bundle.h"
#include "resources/FrameworkBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace quil_fixture {
std::map<std::string, std::string> embeddedFixtureFiles();
}

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings exactly as stored, so the comparison with the embedded bytes is
// exact; an empty file yields "".
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Every layouts/*.json below `root`, keyed as the embedding keys them.
std::map<std::string, std::string> layoutFilesOnDisk(const fs::path& root) {
    std::map<std::string, std::string> files;
    // With no layouts directory the map is empty, so the test at 125 then expects nothing to be
    // embedded.
    if (!fs::is_directory(root / "layouts")) return files;
    // Only the top level is scanned, and only regular files ending in ".json" count, which is why
    // Ignored.txt must be absent at 129.
    for (const auto& entry : fs::directory_iterator(root / "layouts"))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files["layouts/" + entry.path().filename().string()] = readFile(entry.path());
    return files;
}

TEST(FrameworkBundleTest, EmbeddingKeepsEveryByteOfEveryLayoutFile) {
    const auto embedded = quil_fixture::embeddedFixtureFiles();
    EXPECT_EQ(embedded, layoutFilesOnDisk(QUIL_FIXTURE_DIR));
    // ASSERT stops the test here, so the .at call below cannot throw on a missing key.
    ASSERT_EQ(embedded.count("layouts/Tricky.json"), 1u);
    EXPECT_NE(embedded.at("layouts/Tricky.json").find(")quil\\\""), std::string::npos);
    // An empty file must still be present, as an empty string, not dropped.
    EXPECT_EQ(embedded.at("layouts/Empty.json"), "");
    EXPECT_EQ(embedded.count("layouts/Ignored.txt"), 0u);
}

TEST(FrameworkBundleTest, HoldsTheLibrarysLayoutFiles) {
    const auto bundle = quil::frameworkBundle();
    ASSERT_NE(bundle, nullptr);
    // Repeated calls must return the very same bundle pointer.
    EXPECT_EQ(bundle, quil::frameworkBundle());
    EXPECT_EQ(bundle->identifier(), "QuilFrameWork");
    for (const auto& [name, contents] : layoutFilesOnDisk(QUIL_RESOURCES_DIR)) {
        // For example, "layouts/Foo.json" (17 characters) minus 5 gives "layouts/Foo"; the
        // resource name keeps the folder prefix.
        const auto resource = name.substr(0, name.size() - std::string(".json").size());
        EXPECT_EQ(bundle->contents(resource, "json"), contents) << name;
    }
}

}  // namespace
