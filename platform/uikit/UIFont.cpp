#include "platform/uikit/UIFont.h"

#include "platform/foundation/Bundle.h"

#include <array>
#include <algorithm>
#include <map>
#include <mutex>

namespace quil_platform {

namespace {
constexpr std::array<const char*, 10> systemFaces = {
    ".SFUI-Light", ".SFUI-Regular", ".SFUI-Medium", ".SFUI-Semibold", ".SFUI-Bold",
    "Helvetica",   "Helvetica-Bold", "Arial",       "Arial-BoldMT",   "Times New Roman"};

const char* systemFaceName(UIFontWeight weight) {
    switch (weight) {
        case UIFontWeight::light: return ".SFUI-Light";
        case UIFontWeight::regular: return ".SFUI-Regular";
        case UIFontWeight::medium: return ".SFUI-Medium";
        case UIFontWeight::semibold: return ".SFUI-Semibold";
        case UIFontWeight::bold: return ".SFUI-Bold";
    }
    return ".SFUI-Regular";
}

bool bundleHasFontFile(const Bundle& bundle, const std::string& name) {
    for (const char* type : {"ttf", "otf"}) {
        if (bundle.path(name, type) || bundle.path("Fonts/" + name, type)) return true;
    }
    return false;
}

// Whether the main bundle carries the font, remembered for as long as the main bundle stays the
// same object: the platform registers a host's fonts once at launch, while every label a layout
// file builds asks again, and each answer costs several file-system look-ups.
bool mainBundleHasFont(const std::string& name) {
    static std::mutex mutex;
    static std::weak_ptr<Bundle> answeredFor;
    static std::map<std::string, bool, std::less<>> answers;
    auto bundle = Bundle::main();
    if (!bundle) return false;
    std::lock_guard lock(mutex);
    // A host names a few dozen fonts; names from elsewhere must not grow the memo without bound.
    constexpr std::size_t mostAnswers = 256;
    if (answeredFor.lock() != bundle || answers.size() >= mostAnswers) {
        answeredFor = bundle;
        answers.clear();
    }
    auto [answer, isNew] = answers.try_emplace(name, false);
    if (isNew) answer->second = bundleHasFontFile(*bundle, name);
    return answer->second;
}
}  // namespace

std::shared_ptr<UIFont> UIFont::make(std::string name, CGFloat size) {
    return std::shared_ptr<UIFont>(new UIFont(std::move(name), size));
}

bool UIFont::isInstalled(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return false;
    if (std::find_if(systemFaces.begin(), systemFaces.end(), [&](const char* face) { return name == face; }) !=
        systemFaces.end())
        return true;
    return mainBundleHasFont(name);
}

std::shared_ptr<UIFont> UIFont::named(const std::string& name, CGFloat size) {
    if (!isInstalled(name)) return nullptr;
    return make(name, size);
}

std::shared_ptr<UIFont> UIFont::systemFont(CGFloat size, UIFontWeight weight) {
    return make(systemFaceName(weight), size);
}

std::shared_ptr<UIFont> UIFont::boldSystemFont(CGFloat size) { return systemFont(size, UIFontWeight::bold); }

std::shared_ptr<UIFont> UIFont::defaultFont() { return systemFont(17); }

std::shared_ptr<UIFont> UIFont::withSize(CGFloat size) const { return make(fontName_, size); }

}  // namespace quil_platform
