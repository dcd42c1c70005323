#pragma once

#include "quil/core/PlatformNames.h"

#include "platform/uikit/UIColor.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace quil {

// The header of a provider page (logo, name, rating, branch count, about text): its loading
// placeholders and the texts every vertical fills the same way.
class ProviderPageHeader {
public:
    static constexpr int collapsedAboutLines = 2;
    // The about text's read-more and read-less links.
    static constexpr UIColor aboutLinkColor = UIColor(0.2544, 0.7178, 0.7204, 1);

    // Shows `about` cut to two lines with the localised read-more and read-less links in
    // `linkColor`, aligned to the left in English and to the right in every other language.
    static void showAbout(ReadMoreTextView& text, const std::string& about, UIColor linkColor = aboutLinkColor);
    // "<count> <localised branches>".
    static std::string branchCountText(int count);

    // Covers each view that is still there with the animated placeholder, in the order given.
    static void showSkeleton(std::initializer_list<std::shared_ptr<UIView>> views);
    // Uncovers each view that is still there, in the order given.
    static void hideSkeleton(std::initializer_list<std::shared_ptr<UIView>> views);
};

}  // namespace quil
