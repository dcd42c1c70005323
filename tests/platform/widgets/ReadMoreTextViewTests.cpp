/*
 * Tests a view that cuts long text to a maximum number of lines and appends an ellipsis and a
 * "Read more" link. Tapping the link expands the view to the whole text followed by a "Read less"
 * link. Line counts depend on the view's width and font, so changing the frame, the line limit or
 * the link text cuts the text again. The original text is kept apart from the text shown.
 */
#include "platform/uikit/LayoutLoader.h"
#include "platform/widgets/ReadMoreTextView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace quil_platform;

namespace {

// The default font (12 points) gives 6 points a character: 100 points hold 16 characters a line.
constexpr CGRect sixteenPerLine(0, 0, 100, 40);
const std::string forty = "abcdefghij klmnopqrst uvwxyzabcd efghijklm";  // 42 characters: 3 lines

std::shared_ptr<ReadMoreTextView> twoLineView(CGRect frame = sixteenPerLine) {
    auto view = std::make_shared<ReadMoreTextView>(frame);
    // Two lines of 16 characters leave 32 characters for the cut text and its link.
    view->setMaximumNumberOfLines(2);
    view->setAttributedReadMoreText(ReadMoreTextView::AttributedText{"Read more", UIColor::red(), 1});
    view->setAttributedReadLessText(ReadMoreTextView::AttributedText{"Read less", UIColor::red(), 1});
    return view;
}

TEST(ReadMoreTextView, LinesFollowWidthAndParagraphs) {
    auto view = std::make_shared<ReadMoreTextView>(sixteenPerLine);
    // An empty text still counts as one line, and a seventeenth character needs a second line.
    EXPECT_EQ(view->numberOfLines(""), 1);
    EXPECT_EQ(view->numberOfLines("0123456789abcdef"), 1);
    EXPECT_EQ(view->numberOfLines("0123456789abcdefg"), 2);
    // Each newline starts a line, and the empty paragraph between the two newlines counts as one.
    EXPECT_EQ(view->numberOfLines("a\n\nb"), 3);
    // Characters, not bytes: sixteen Arabic letters are one line.
    EXPECT_EQ(view->numberOfLines("\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645\u0645"
                                  "\u0645\u0645\u0645"),
              1);
    // A default view has no width, so it measures zero lines.
    EXPECT_EQ(ReadMoreTextView().numberOfLines("no width"), 0);
}

TEST(ReadMoreTextView, ALongTextIsCutToItsLinesWithTheReadMoreLink) {
    auto view = twoLineView();
    view->setText(forty);
    EXPECT_TRUE(view->isTrimmed());
    // 32 characters hold the start, "…", a blank and "Read more"; the cut start loses its blank.
    EXPECT_EQ(view->text(), "abcdefghij klmnopqrst\u2026 Read more");
    EXPECT_LE(view->numberOfLines(view->text()), 2);
    EXPECT_EQ(view->shownLink()->string, "Read more");
    EXPECT_EQ(view->originalText(), forty);
}

TEST(ReadMoreTextView, TappingTheLinksExpandsAndCutsAgain) {
    auto view = twoLineView();
    view->setText(forty);
    view->simulateTapOnLink();
    EXPECT_FALSE(view->isTrimmed());
    EXPECT_FALSE(view->shouldTrim());
    // When expanded, the whole text is followed by a blank and "Read less".
    EXPECT_EQ(view->text(), forty + " Read less");
    view->simulateTapOnLink();
    EXPECT_TRUE(view->isTrimmed());

    view->setUserInteractionEnabled(false);
    view->simulateTapOnLink();
    // With user interaction off the tap is ignored and the text stays cut.
    EXPECT_TRUE(view->isTrimmed());
}

TEST(ReadMoreTextView, ATextThatFitsShowsWholeWithoutLink) {
    auto view = twoLineView();
    view->setText("short");
    EXPECT_FALSE(view->isTrimmed());
    EXPECT_EQ(view->text(), "short");
    EXPECT_FALSE(view->shownLink());
    view->simulateTapOnLink();
    EXPECT_EQ(view->text(), "short");
}

TEST(ReadMoreTextView, WidthAndSettingsRecut) {
    auto view = twoLineView(CGRect());
    view->setText(forty);
    EXPECT_FALSE(view->isTrimmed());  // nothing to measure yet
    view->setFrame(sixteenPerLine);
    EXPECT_TRUE(view->isTrimmed());
    // 200 / 6 gives 33 characters a line, or 66 for two lines, so all 42 characters fit.
    view->setFrame(CGRect(0, 0, 200, 40));  // 33 a line
    EXPECT_FALSE(view->isTrimmed());
    EXPECT_EQ(view->text(), forty);
    view->setFrame(sixteenPerLine);
    // A limit of 0 lifts the cut.
    view->setMaximumNumberOfLines(0);
    EXPECT_EQ(view->text(), forty);
    view->setMaximumNumberOfLines(1);
    // One line holds 16 characters: "abcde" (5), "…" (1), a blank (1) and "Read more" (9).
    EXPECT_EQ(view->text(), "abcde\u2026 Read more");
    view->setAttributedReadMoreText(std::nullopt);
    // Without a link, the single line holds 15 characters of text and the ellipsis.
    EXPECT_EQ(view->text(), "abcdefghij klmn\u2026");
}

TEST(ReadMoreTextView, LayoutFilesSetTheWholeText) {
    ReadMoreTextView::registerWithLoader();
    auto view = std::dynamic_pointer_cast<ReadMoreTextView>(LayoutLoader::loadFromText(
        R"({"root": {"class": "ReadMoreTextView", "frame": [0, 0, 100, 40],
            "attributes": [["maximumNumberOfLines", 2], ["text", "abcdefghij klmnopqrst uvwxyzabcd efghijklm"]]}})",
        "X", nullptr));
    ASSERT_TRUE(view);
    // The loaded text is cut just as with setText and is kept whole as the original text; the view
    // is not editable.
    EXPECT_TRUE(view->isTrimmed());
    EXPECT_EQ(view->originalText(), forty);
    EXPECT_FALSE(view->isEditable());
}

}  // namespace
