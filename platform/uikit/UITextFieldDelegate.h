#pragma once

#include "platform/uikit/NSRange.h"

#include <memory>
#include <string>

namespace quil_platform {

class UITextField;

// What a text field asks and tells its delegate. Every operation has the platform's default, so a
// delegate overrides only what it needs. The delegate is held weakly by the field.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;

    virtual bool textFieldShouldBeginEditing(const std::shared_ptr<UITextField>&) { return true; }
    virtual void textFieldDidBeginEditing(const std::shared_ptr<UITextField>&) {}
    virtual bool textFieldShouldEndEditing(const std::shared_ptr<UITextField>&) { return true; }
    virtual void textFieldDidEndEditing(const std::shared_ptr<UITextField>&) {}
    // Whether the edit that replaces `range` (UTF-8 bytes of the current text) with `replacement`
    // may happen.
    virtual bool shouldChangeCharactersIn(const std::shared_ptr<UITextField>&, NSRange /*range*/,
                                          const std::string& /*replacement*/) {
        return true;
    }
    // Whether the Return key does its default: sending editingDidEndOnExit.
    virtual bool textFieldShouldReturn(const std::shared_ptr<UITextField>&) { return true; }
};

}  // namespace quil_platform
