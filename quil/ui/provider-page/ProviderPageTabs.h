#pragma once

#include "quil/core/PlatformNames.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

namespace quil {

// The tab bar of a provider page: a segmented control with an underline under the chosen tab,
// over one container view per tab. Underline places count from the left in English and are
// mirrored in every other language.
class ProviderPageTabs {
public:
    // Where the underline sits for `segment` of a bar whose last segment is `lastSegment`, in
    // segment widths from the left edge: the segment itself in English, mirrored otherwise.
    static int underlinePlace(int segment, int lastSegment, const std::string& language);

    // Puts the underline under the first tab and titles each segment with its localised key.
    static void setUp(UISegmentedControl& control, std::span<const char* const> titleKeys);
    // Moves the underline under `segment` (the bar has `segmentCount` segments).
    static void moveUnderline(UISegmentedControl& control, int segment, int segmentCount);

    // Shows `container` alone among `containers`, then puts `tab`'s view in it (its view loads
    // here, after its inputs were set) and makes `tab` a child of `page`. Nothing is embedded
    // when `container` is gone.
    static void embed(UIViewController& page, const std::shared_ptr<UIViewController>& tab,
                      std::span<const std::weak_ptr<UIView>* const> containers,
                      const std::weak_ptr<UIView>& container);
    // The same with the containers listed in place.
    static void embed(UIViewController& page, const std::shared_ptr<UIViewController>& tab,
                      std::initializer_list<const std::weak_ptr<UIView>*> containers,
                      const std::weak_ptr<UIView>& container);
};

}  // namespace quil
