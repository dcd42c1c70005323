// A bundle lookup costs about the same in a folder of any size: the main bundle is the executable's
// folder, which on a host's machine may be a system folder of thousands of files. Each kind of
// lookup (a localised text, the path of an image that is there, an image that is not) in a bundle
// folder of 100,000 files against the same lookup in one of 100 files. Target: within 2x.
//
// Usage: foundation_bench [files in the large folder, default 100000] [samples, default 300]

#include "bench/net/LoopbackBench.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/UserDefaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

namespace fs = std::filesystem;

constexpr int smallFolderFiles = 100;
constexpr int lookupsPerSample = 100;

// A bundle folder of `files` files: an English strings table, a logo, and empty files up to the
// count, dated an hour back as an installed bundle is.
fs::path makeBundle(const fs::path& root, int files) {
    fs::create_directories(root / "en.lproj");
    std::ofstream(root / "en.lproj/Localizable.strings") << "\"Try.again\" = \"Try again\";";
    std::ofstream(root / "Logo.png") << "logo";
    for (int i = 2; i < files; ++i) {
        const fs::path file = root / ("file-" + std::to_string(i) + ".dat");
        const int descriptor = ::open(file.c_str(), O_CREAT | O_WRONLY, 0644);
        if (descriptor >= 0) ::close(descriptor);
    }
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(root / "en.lproj", anHourAgo);
    fs::last_write_time(root, anHourAgo);
    return root;
}

struct Settings {
    int largeFolderFiles = 100'000;
    int samples = 300;
};

void compare(const std::string& lookup, const Settings& settings, const Bundle& large, const Bundle& small,
             const std::function<void(const Bundle&)>& look) {
    const auto repeated = [&look](const Bundle& bundle) {
        return [&look, &bundle] {
            for (int i = 0; i < lookupsPerSample; ++i) look(bundle);
        };
    };
    LoopbackBench::printMedianRatio(lookup + ", " + std::to_string(lookupsPerSample) + " lookups in a folder of " +
                                        std::to_string(settings.largeFolderFiles) + " files (target <= 2)",
                                    repeated(large), repeated(small), settings.samples,
                                    "a folder of " + std::to_string(smallFolderFiles) + " files");
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (argc > 1) settings.largeFolderFiles = std::max(std::atoi(argv[1]), 2);
    if (argc > 2) settings.samples = std::max(std::atoi(argv[2]), 1);
    const fs::path root = fs::temp_directory_path() / ("quil-bundle-bench-" + std::to_string(::getpid()));
    UserDefaults::setStorageDirectory(root / "defaults");
    UserDefaults::standard().set(std::vector<std::string>{"en"}, Bundle::languagesKey);
    const auto large = Bundle::atPath(makeBundle(root / "large", settings.largeFolderFiles));
    const auto small = Bundle::atPath(makeBundle(root / "small", smallFolderFiles));

    compare("localised text", settings, *large, *small, [](const Bundle& bundle) {
        if (bundle.localizedString("Try.again") != "Try again") std::abort();
    });
    compare("path of an image that is there", settings, *large, *small, [](const Bundle& bundle) {
        if (!bundle.path("Logo", "png")) std::abort();
    });
    compare("an image that is not there", settings, *large, *small, [](const Bundle& bundle) {
        if (bundle.contents("Missing", "png")) std::abort();
    });
    fs::remove_all(root);
    return 0;
}
