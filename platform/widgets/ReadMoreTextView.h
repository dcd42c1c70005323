#pragma once

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UITextView.h"

#include <optional>
#include <string>
#include <string_view>

namespace quil_platform {

// A text view that cuts a long text to a number of lines, ending it in "…" and a "read more"
// link; tapping the link shows the whole text with a "read less" link, which cuts it again (the
// ReadMoreTextView widget). `text()` is what is shown; `originalText()` the whole text.
//
// Headless, lines are measured deterministically: a line holds
// floor(width / (font size x averageCharacterWidth)) user-perceived characters, and every
// paragraph (text between line breaks) takes at least one line. A view without width measures
// nothing and cuts nothing.
class ReadMoreTextView : public UITextView {
public:
    static constexpr CGFloat averageCharacterWidth = 0.5;

    // The text and look of a link.
    using AttributedText = NSAttributedString;

    ReadMoreTextView();
    explicit ReadMoreTextView(CGRect frame);

    std::string className() const override { return "ReadMoreTextView"; }
    static void registerWithLoader();

    const std::string& originalText() const { return originalText_; }
    // The whole text; what shows follows the trimming rules.
    void setText(std::string text);

    // Whether a text longer than `maximumNumberOfLines` is cut. Tapping the links switches it.
    bool shouldTrim() const { return shouldTrim_; }
    void setShouldTrim(bool shouldTrim);
    // 0: no limit.
    int maximumNumberOfLines() const { return maximumNumberOfLines_; }
    void setMaximumNumberOfLines(int lines);
    const std::optional<AttributedText>& attributedReadMoreText() const { return readMore_; }
    void setAttributedReadMoreText(std::optional<AttributedText> link);
    const std::optional<AttributedText>& attributedReadLessText() const { return readLess_; }
    void setAttributedReadLessText(std::optional<AttributedText> link);

    // Whether the shown text is cut.
    bool isTrimmed() const { return trimmed_; }
    // The link that ends the shown text: read more while cut, read less while a text too long is
    // shown whole; nothing otherwise.
    std::optional<AttributedText> shownLink() const;
    // The lines `text` takes at the view's current width and font; 0 without a width.
    int numberOfLines(std::string_view text) const;

    // A person taps the shown link. Nothing without a link or when the view takes no input.
    void simulateTapOnLink();

    void setFrame(CGRect frame) override;
    // Keys: "text" (the whole text), "shouldTrim", "maximumNumberOfLines"; UITextView's keys.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    std::optional<std::size_t> charactersPerLine() const;
    bool isTooLong() const;
    // The longest start of the text that fits the line limit followed by "…" and the link.
    std::string trimmedText() const;
    void refresh();

    std::string originalText_;
    bool shouldTrim_ = true;
    int maximumNumberOfLines_ = 0;
    std::optional<AttributedText> readMore_;
    std::optional<AttributedText> readLess_;
    bool trimmed_ = false;
};

}  // namespace quil_platform
