/*
 * Places the tab underline, titles the segments, and embeds a tab controller into one of several
 * container views. Underline places are mirrored unless the current language is exactly "en".
 * `embed` hides every container except the target, sizes the tab's view to it, and adopts the tab
 * as a child of the page.
 */
#include "quil/ui/provider-page/ProviderPageTabs.h"

#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/ui/SegmentedControlUnderline.h"

#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"

namespace quil {

namespace {

// The one language whose underline places run from the left.
constexpr const char* tabsLeftToRightLanguage = "en";

}  // namespace

int ProviderPageTabs::underlinePlace(int segment, int lastSegment, const std::string& language) {
    // For example, with three segments (lastSegment 2), segment 0 sits at place 2, the rightmost,
    // in any language other than "en".
    return language == tabsLeftToRightLanguage ? segment : lastSegment - segment;
}

void ProviderPageTabs::setUp(UISegmentedControl& control, std::span<const char* const> titleKeys) {
    // An empty key list gives -1, so the loop titles nothing, yet the underline is still placed:
    // at 0 in "en" and at -1 otherwise.
    const int lastSegment = static_cast<int>(titleKeys.size()) - 1;
    addUnderlineForSelectedSegment(control, underlinePlace(0, lastSegment, L102Language::currentAppleLanguage()));
    for (int segment = 0; segment <= lastSegment; ++segment)
        control.setTitle(localized(titleKeys[static_cast<std::size_t>(segment)]), segment);
}

void ProviderPageTabs::moveUnderline(UISegmentedControl& control, int segment, int segmentCount) {
    changeUnderlinePosition(control, underlinePlace(segment, segmentCount - 1, L102Language::currentAppleLanguage()));
}

void ProviderPageTabs::embed(UIViewController& page, const std::shared_ptr<UIViewController>& tab,
                             std::span<const std::weak_ptr<UIView>* const> containers,
                             const std::weak_ptr<UIView>& container) {
    for (const auto* each : containers)
        if (auto view = each->lock()) view->setHidden(each != &container);
    auto shown = container.lock();
    // If the target is released, all containers stay hidden and the tab is not attached.
    if (!shown) return;
    const auto& tabView = tab->view();
    tabView->setFrame(shown->bounds());
    // Keeps the tab filling its container when the container resizes.
    tabView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight);
    shown->addSubview(tabView);
    page.addChild(tab);
}

void ProviderPageTabs::embed(UIViewController& page, const std::shared_ptr<UIViewController>& tab,
                             std::initializer_list<const std::weak_ptr<UIView>*> containers,
                             const std::weak_ptr<UIView>& container) {
    embed(page, tab, std::span(containers.begin(), containers.size()), container);
}

}  // namespace quil
