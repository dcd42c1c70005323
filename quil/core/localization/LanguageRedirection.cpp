/*
 * Supplies the methods that the localizer exchanges with platform ones and registers them on the
 * runtime. Each replacement first gets the platform behaviour by sending its own selector, then
 * applies the stored language. The main bundle reads texts from a language folder, the application
 * direction follows "ar", and text views and buttons are realigned after their platform layout.
 */
#include "quil/core/localization/LanguageRedirection.h"

#include "platform/foundation/Bundle.h"
#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIKitRuntime.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "quil/core/localization/ApplicationDirection.h"
#include "quil/core/localization/L102Language.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace quil {

namespace {

// The platform lookup, reached through the replacement's selector once the pair is exchanged.
std::string platformLookup(const Bundle* bundle, std::string key, std::optional<std::string> value,
                           std::optional<std::string> table) {
    // Sending the replacement selector, rather than calling the replacement directly, avoids
    // recursion: after the exchange, that selector runs the platform lookup.
    return Runtime::shared().send<std::string, const Bundle*, std::string, std::optional<std::string>,
                                  std::optional<std::string>>(
        Bundle::className, LanguageRedirection::specialLocalizedStringSelector, bundle, std::move(key),
        std::move(value), std::move(table));
}

// The main bundle's folder of the stored language, else of its two letters, else English. Only a
// folder that opens as a bundle counts, so a stray file named like one is passed over.
std::shared_ptr<Bundle> languageFolder(const Bundle& main) {
    // The list's order is its priority. When the stored language is "en", all three names are
    // equal.
    const std::vector<std::string> names{L102Language::currentAppleLanguageFull(),
                                         L102Language::currentAppleLanguage(), "en"};
    for (auto name = names.begin(); name != names.end(); ++name) {
        // Searching the earlier names skips one already tried, so "ar", "ar", "en" probes two
        // folders.
        if (std::find(names.begin(), name, *name) != name) continue;  // "en" asked once, not three times
        if (auto path = main.path(*name, "lproj"))
            if (auto folder = Bundle::atPath(*path)) return folder;
    }
    // Finding no folder makes the caller fall back to the platform lookup.
    return nullptr;
}

template <class View>
void addLayoutReplacement(Runtime& runtime, const char* cls) {
    // Each view class gets its own lambda, so the matching overload of cstmlayoutSubviews is
    // chosen at compile time. "v@:" encodes a void method with no arguments.
    runtime.addMethod(cls, LanguageRedirection::layoutSubviewsSelector,
                      typename View::LayoutSubviewsMethod(
                          [](View* view) { LanguageRedirection::cstmlayoutSubviews(view); }),
                      "v@:");
}

template <class View>
void runPlatformLayout(View* view, const char* cls) {
    Runtime::shared().send<void, View*>(cls, LanguageRedirection::layoutSubviewsSelector, view);
}

// Labels and text fields: the side of the application's direction, centring kept.
NSTextAlignment textAlignmentFor(NSTextAlignment current) {
    // Centred text is left alone. Any other alignment is forced to the application's side.
    if (current == NSTextAlignment::center) return current;
    return applicationIsRTL() ? NSTextAlignment::right : NSTextAlignment::left;
}

template <class View>
void layoutAligningText(View* view, const char* cls) {
    runPlatformLayout(view, cls);
    // A tag of 1 or more opts the view out of realignment, after the platform layout has already
    // run.
    if (view->tag() >= 1) return;
    view->setTextAlignment(textAlignmentFor(view->textAlignment()));
}

}  // namespace

void LanguageRedirection::registerReplacementMethods() {
    // The platform classes are registered before methods are added to them. "@@:@@@" encodes an
    // object result with three object arguments; "q@:" encodes an integer result.
    Bundle::registerRuntimeMethods();
    UIKitRuntime::registerClasses();
    Runtime& runtime = Runtime::shared();
    runtime.addMethod(Bundle::className, specialLocalizedStringSelector,
                      Bundle::LocalizedStringMethod(&LanguageRedirection::specialLocalizedStringForKey),
                      "@@:@@@");
    runtime.addMethod(UIApplication::runtimeClassName, layoutDirectionSelector,
                      UIApplication::LayoutDirectionMethod(&LanguageRedirection::cstm_userInterfaceLayoutDirection),
                      "q@:");
    addLayoutReplacement<UITextField>(runtime, "UITextField");
    addLayoutReplacement<UILabel>(runtime, "UILabel");
    addLayoutReplacement<UIButton>(runtime, "UIButton");
}

std::string LanguageRedirection::specialLocalizedStringForKey(const Bundle* self, std::string key,
                                                              std::optional<std::string> value,
                                                              std::optional<std::string> table) {
    const auto main = Bundle::main();
    // A null receiver, or any bundle other than the main one, keeps the platform lookup.
    if (self == nullptr || !(*self == *main)) return platformLookup(self, std::move(key), std::move(value), std::move(table));
    if (auto folder = languageFolder(*main)) {
        return folder->localizedString(key, std::move(value), std::move(table));
    }
    return platformLookup(self, std::move(key), std::move(value), std::move(table));
}

UIUserInterfaceLayoutDirection LanguageRedirection::cstm_userInterfaceLayoutDirection(UIApplication*) {
    // The language is read from the defaults on every call, so a later language change applies
    // without another exchange.
    return L102Language::isRTL() ? UIUserInterfaceLayoutDirection::rightToLeft
                                 : UIUserInterfaceLayoutDirection::leftToRight;
}

void LanguageRedirection::cstmlayoutSubviews(UILabel* self) { layoutAligningText(self, "UILabel"); }

void LanguageRedirection::cstmlayoutSubviews(UITextField* self) { layoutAligningText(self, "UITextField"); }

void LanguageRedirection::cstmlayoutSubviews(UIButton* self) {
    runPlatformLayout(self, "UIButton");
    if (self->tag() >= 1) return;
    // Centred content stays centred. If neither direction check returns true, the alignment is
    // left unchanged.
    if (self->contentHorizontalAlignment() == UIControlContentHorizontalAlignment::center) return;
    if (applicationIsRTL()) {
        self->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::right);
    } else if (applicationIsLTR()) {
        self->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::left);
    }
}

}  // namespace quil
