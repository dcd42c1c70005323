#pragma once

#include "quil/core/PlatformNames.h"

#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/LayoutValue.h"

#include <string>

namespace quil {

// The two colour keys that layout files give the designable views, "shadowColor2" and
// "borderColor2": sets the view's colour of that name (none for a value that is not a colour) and
// answers true; any other key is left to the caller and answers false.
template <typename View>
bool setSecondColorForKey(View& view, const std::string& key, const LayoutValue& value) {
    if (key == "shadowColor2") {
        view.setShadowColor2(ControlAttributes::color(view, key, value));
    } else if (key == "borderColor2") {
        view.setBorderColor2(ControlAttributes::color(view, key, value));
    } else {
        return false;
    }
    return true;
}

}  // namespace quil
