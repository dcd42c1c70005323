/*
 * Builds table cells and applies their layout-file keys. The constructors default to a 320 by 44
 * frame, and a cell can act as its own layout-file owner through sharedOwner. setValueForKey
 * handles reuseIdentifier and selectionStyle and passes every other key to UIView. Selection and
 * highlight are plain flags that ignore the animated argument; prepareForReuse clears both through
 * the virtual setters, so subclass overrides run.
 */
#include "platform/uikit/UITableViewCell.h"

#include "platform/uikit/LayoutLoader.h"

#include <optional>

namespace quil_platform {

namespace {
// Exact, case-sensitive names; anything else gives nullopt and the caller chooses the fallback.
std::optional<UITableViewCellSelectionStyle> selectionStyleNamed(const std::string& name) {
    if (name == "none") return UITableViewCellSelectionStyle::none;
    if (name == "blue") return UITableViewCellSelectionStyle::blue;
    if (name == "gray") return UITableViewCellSelectionStyle::gray;
    if (name == "default") return UITableViewCellSelectionStyle::defaultStyle;
    return std::nullopt;
}
}  // namespace

UITableViewCell::UITableViewCell() : UITableViewCell(CGRect(0, 0, 320, 44)) {}

// Delegating first means the identifier is stored on a cell that already has the default frame.
UITableViewCell::UITableViewCell(std::string reuseIdentifier) : UITableViewCell() {
    reuseIdentifier_ = std::move(reuseIdentifier);
}

UITableViewCell::UITableViewCell(CGRect frame) : UIView(frame) {}

void UITableViewCell::registerWithLoader() { LayoutLoader::registerClass<UITableViewCell>("UITableViewCell"); }

std::shared_ptr<NibOwner> UITableViewCell::sharedOwner() {
    // The cell must already be owned by a shared_ptr; the cast only narrows the pointer so it
    // converts to NibOwner.
    return std::static_pointer_cast<UITableViewCell>(shared_from_this());
}

void UITableViewCell::setSelected(bool selected, bool) { selected_ = selected; }

void UITableViewCell::setHighlighted(bool highlighted, bool) { highlighted_ = highlighted; }

void UITableViewCell::prepareForReuse() {
    setSelected(false);
    setHighlighted(false);
}

bool UITableViewCell::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "reuseIdentifier") {
        // A missing or non-string value clears the identifier to empty.
        reuseIdentifier_ = value.asString().value_or("");
    } else if (key == "selectionStyle") {
        // An unknown or non-string value falls back to defaultStyle rather than rejecting the key,
        // e.g. "grey" gives defaultStyle.
        selectionStyle_ = selectionStyleNamed(value.asString().value_or("")).value_or(
            UITableViewCellSelectionStyle::defaultStyle);
    } else {
        // UIView's answer decides whether the key is known.
        return UIView::setValueForKey(key, value);
    }
    return true;
}

}  // namespace quil_platform
