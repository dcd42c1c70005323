/*
 * Keeps the whole text and works out which text to show from it. Each setter stores its value and
 * then calls `refresh`, which decides whether to cut the text and which link to append. Line
 * counts are estimated from the view's width and font size, counting graphemes in each paragraph.
 * `trimmedText` searches by halving for the longest start of the text that still fits the limit
 * once the ellipsis and the read-more link are added. Tapping the link flips `shouldTrim`, which
 * switches between the cut text and the whole text.
 */
#include "platform/widgets/ReadMoreTextView.h"

#include "platform/foundation/CharacterSet.h"
#include "platform/foundation/TextUtilities.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIFont.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quil_platform {

namespace {

constexpr std::string_view ellipsis = "\u2026";

// Joins the first `count` graphemes; `count` must not be larger than the vector's size.
std::string joined(const std::vector<std::string>& graphemes, std::size_t count) {
    std::string text;
    for (std::size_t index = 0; index < count; ++index) text += graphemes[index];
    return text;
}

}  // namespace

ReadMoreTextView::ReadMoreTextView() : ReadMoreTextView(CGRect()) {}

ReadMoreTextView::ReadMoreTextView(CGRect frame) : UITextView(frame) { setEditable(false); }

void ReadMoreTextView::registerWithLoader() { LayoutLoader::registerClass<ReadMoreTextView>("ReadMoreTextView"); }

void ReadMoreTextView::setText(std::string text) {
    originalText_ = std::move(text);
    refresh();
}

void ReadMoreTextView::setShouldTrim(bool shouldTrim) {
    shouldTrim_ = shouldTrim;
    refresh();
}

void ReadMoreTextView::setMaximumNumberOfLines(int lines) {
    // A negative value becomes 0, which means no limit.
    maximumNumberOfLines_ = std::max(0, lines);
    refresh();
}

void ReadMoreTextView::setAttributedReadMoreText(std::optional<AttributedText> link) {
    readMore_ = std::move(link);
    refresh();
}

void ReadMoreTextView::setAttributedReadLessText(std::optional<AttributedText> link) {
    readLess_ = std::move(link);
    refresh();
}

std::optional<ReadMoreTextView::AttributedText> ReadMoreTextView::shownLink() const {
    if (trimmed_) return readMore_;
    if (isTooLong()) return readLess_;
    return std::nullopt;
}

std::optional<std::size_t> ReadMoreTextView::charactersPerLine() const {
    const CGFloat characterWidth = font()->pointSize() * averageCharacterWidth;
    if (bounds().width() <= 0 || characterWidth <= 0) return std::nullopt;
    // For example, a width of 100 with a 16-point font gives a character width of 8, so
    // floor(12.5) = 12 characters per line; a view narrower than one character still counts 1 per
    // line.
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(bounds().width() / characterWidth)));
}

int ReadMoreTextView::numberOfLines(std::string_view text) const {
    const auto perLine = charactersPerLine();
    if (!perLine) return 0;
    std::size_t lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // On the last paragraph `end` is npos, and `substr` then takes the rest of the text. For
        // example, 25 graphemes at 12 per line give (25 + 11) / 12 = 3 lines, and an empty
        // paragraph still counts as 1 line.
        const std::size_t length = TextUtilities::graphemeCount(text.substr(start, end - start));
        lines += std::max<std::size_t>(1, (length + *perLine - 1) / *perLine);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return static_cast<int>(lines);
}

bool ReadMoreTextView::isTooLong() const {
    // Without a width, `charactersPerLine` is empty, so the text never counts as too long and is
    // never cut.
    return maximumNumberOfLines_ > 0 && charactersPerLine() && numberOfLines(originalText_) > maximumNumberOfLines_;
}

std::string ReadMoreTextView::trimmedText() const {
    // The ending is "…", followed by a space and the link's text when a read-more link is set.
    const std::string ending = std::string(ellipsis) + (readMore_ ? " " + readMore_->string : "");
    const auto graphemes = TextUtilities::graphemes(originalText_);
    auto candidate = [&](std::size_t count) {
        // Whitespace and newlines are trimmed off the start before the ending is added, so the
        // ellipsis does not follow a space or a break.
        return TextUtilities::trimming(joined(graphemes, count), CharacterSet::whitespacesAndNewlines()) + ending;
    };
    // The line count grows with the start's length: the longest start that fits is found by halving.
    std::size_t fits = 0;
    // `fits` is taken to fit and `tooLong` not to. If even zero graphemes plus the ending
    // overflow, the result is just the ending.
    std::size_t tooLong = graphemes.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        // The loop stops when the two bounds are adjacent; each step tests one candidate, so the
        // number of measurements grows with the logarithm of the text's length.
        if (numberOfLines(candidate(middle)) <= maximumNumberOfLines_) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return candidate(fits);
}

void ReadMoreTextView::refresh() {
    // `trimmed_` must be updated before `shownLink` is asked, because the choice of link depends
    // on it.
    trimmed_ = shouldTrim_ && isTooLong();
    if (trimmed_) {
        UITextView::setText(trimmedText());
    } else if (auto link = shownLink()) {
        // This branch means a too-long text shown whole, which gets the read-less link, or a text
        // that is not too long while trimmed, which gets no link.
        UITextView::setText(originalText_ + " " + link->string);
    } else {
        UITextView::setText(originalText_);
    }
}

void ReadMoreTextView::simulateTapOnLink() {
    if (!shownLink() || !canReceiveInput()) return;
    // A tap on the read-more link shows the whole text; a tap on the read-less link cuts it again.
    setShouldTrim(!trimmed_);
}

void ReadMoreTextView::setFrame(CGRect frame) {
    UITextView::setFrame(frame);
    // A new width changes the number of characters per line, so what is shown must be worked out
    // again.
    refresh();
}

bool ReadMoreTextView::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "text") {
        // A missing text becomes empty. `shouldTrim` defaults to true and the line limit defaults
        // to 0, which means no limit.
        setText(ControlAttributes::text(*this, key, value).value_or(""));
    } else if (key == "shouldTrim") {
        setShouldTrim(ControlAttributes::flag(*this, key, value, true));
    } else if (key == "maximumNumberOfLines") {
        setMaximumNumberOfLines(ControlAttributes::integer(*this, key, value, 0));
    } else {
        if (!UITextView::setValueForKey(key, value)) return false;
        // Other keys can change the font or the size that the measurement uses, so the shown text
        // is refreshed after the base class accepts a key.
        refresh();
    }
    return true;
}

}  // namespace quil_platform
