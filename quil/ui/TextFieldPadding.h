#pragma once

#include "platform/uikit/Geometry.h"
#include "quil/core/PlatformNames.h"

#include <optional>

namespace quil {

// The inner left padding of the styled text fields: a plain spacer view as wide as the padding and
// as high as the field, set as both the left and the right view, with the left view always shown
// (the right view keeps its mode, so it never shows).
//
// A field made by a layout file gets its first spacer once the file has given it its frame (the
// first frame, attribute or awakeFromNib, whichever comes first), so the spacer is as high as the
// field; `defer` and `realize` do that.
class TextFieldPadding {
public:
    static void setPaddingPoints(UITextField& field, CGFloat padding);

    void defer(CGFloat padding) { pending_ = padding; }
    void realize(UITextField& field);

private:
    std::optional<CGFloat> pending_;
};

}  // namespace quil
