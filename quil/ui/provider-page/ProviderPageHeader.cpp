/*
 * Fills the provider header's about text and branch count, and turns loading skeletons on and off
 * over the header views. `showAbout` sets trimming, the collapsed line count and both localized
 * links before setting the text itself. It picks the alignment from the current language.
 */
#include "quil/ui/provider-page/ProviderPageHeader.h"

#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"

#include "platform/uikit/UIView.h"
#include "platform/widgets/ReadMoreTextView.h"
#include "platform/widgets/SkeletonView.h"

namespace quil {

namespace {

// The one language whose about text runs from the left.
constexpr const char* leftToRightLanguage = "en";

ReadMoreTextView::AttributedText aboutLink(const char* key, UIColor color) {
    return ReadMoreTextView::AttributedText{localized(key), color, 1};
}

}  // namespace

void ProviderPageHeader::showAbout(ReadMoreTextView& text, const std::string& about, UIColor linkColor) {
    text.setShouldTrim(true);
    text.setMaximumNumberOfLines(collapsedAboutLines);
    text.setAttributedReadMoreText(aboutLink("op.details.Read.more", linkColor));
    text.setAttributedReadLessText(aboutLink("op.details.Read.less", linkColor));
    // This is an exact match only, so a code such as "en-GB" aligns right.
    const bool leftToRight = L102Language::currentAppleLanguage() == leftToRightLanguage;
    text.setTextAlignment(leftToRight ? NSTextAlignment::left : NSTextAlignment::right);
    // The text is set last, after the trim limit and links it is shown with are configured.
    text.setText(about);
}

std::string ProviderPageHeader::branchCountText(int count) {
    return std::to_string(count) + " " + localized("car.branches");
}

void ProviderPageHeader::showSkeleton(std::initializer_list<std::shared_ptr<UIView>> views) {
    for (const auto& view : views)
        if (view) showAnimatedSkeleton(*view);
}

void ProviderPageHeader::hideSkeleton(std::initializer_list<std::shared_ptr<UIView>> views) {
    for (const auto& view : views)
        if (view) quil_platform::hideSkeleton(*view);
}

}  // namespace quil
