/*
 * Makes a rounded text field that clips to its corners and gets a left spacer of width
 * `paddingTxt`. Built in code, it gets the spacer at once.
 */
#include "quil/ui/DropDownTFDesignable.h"

#include "platform/uikit/LayoutLoader.h"
#include "quil/core/MessageValues.h"

namespace quil {

DropDownTFDesignable::DropDownTFDesignable() : DropDownTFDesignable(CGRect()) {}

DropDownTFDesignable::DropDownTFDesignable(CGRect frame) : UITextField(frame) {
    setup();
    setPaddingPoints();
}

DropDownTFDesignable::DropDownTFDesignable(FromLayoutFile) : UITextField(CGRect()) {
    setup();
    // Built from a layout file, the spacer is only deferred here. It is added later, when the
    // deferred spacer is realized.
    layoutSpacer_.defer(paddingTxt);
}

std::shared_ptr<DropDownTFDesignable> DropDownTFDesignable::fromLayoutFile() {
    // Plain `new` is used because `make_shared` cannot reach the private `FromLayoutFile`
    // constructor.
    return std::shared_ptr<DropDownTFDesignable>(new DropDownTFDesignable(FromLayoutFile{}));
}

void DropDownTFDesignable::registerWithLoader() {
    LayoutLoader::registerFactory("DropDownTFDesignable", [] { return fromLayoutFile(); });
}

void DropDownTFDesignable::setup() {
    layer()->cornerRadius = 10;
    layer()->masksToBounds = true;
}

void DropDownTFDesignable::setPaddingPoints() { TextFieldPadding::setPaddingPoints(*this, paddingTxt); }

void DropDownTFDesignable::setFrame(CGRect frame) {
    UITextField::setFrame(frame);
    // `setFrame`, `awakeFromNib` and `setValueForKey` each realize the deferred spacer, so it is
    // added by whichever of them the loader calls first.
    layoutSpacer_.realize(*this);
}

void DropDownTFDesignable::awakeFromNib() {
    layoutSpacer_.realize(*this);
    UITextField::awakeFromNib();
}

bool DropDownTFDesignable::setValueForKey(const std::string& key, const LayoutValue& value) {
    // Realized before the base class applies the key.
    layoutSpacer_.realize(*this);
    return UITextField::setValueForKey(key, value);
}

}  // namespace quil
