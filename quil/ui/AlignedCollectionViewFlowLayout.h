#pragma once

#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "quil/core/PlatformNames.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

enum class HorizontalAlignment { left, right, leading, trailing, justified };
enum class VerticalAlignment { top, center, bottom };

// A flow layout whose cells sit flush to one side of their line (left, right, or the leading or
// trailing side of the application's layout direction) or stay justified, and independently share
// a common top or bottom edge in their line or stay centred. The flow layout still decides lines,
// sizes and vertical stacking; this layout only moves cells sideways and up or down within their
// line, on copies of the flow layout's attributes. Nothing is kept between queries: every query
// recomputes from the flow layout and the collection view. One item alone costs on the order of
// its line's length; a query for the elements of a rectangle works each line out once, asking the
// flow layout once for the lines it touches.
class AlignedCollectionViewFlowLayout : public UICollectionViewFlowLayout {
public:
    AlignedCollectionViewFlowLayout(HorizontalAlignment horizontalAlignment, VerticalAlignment verticalAlignment);
    // What a layout file makes: justified and centred.
    static std::shared_ptr<AlignedCollectionViewFlowLayout> fromLayoutFile();
    // Lets layout files name "AlignedCollectionViewFlowLayout" as a collection view's layout.
    static void registerWithLoader();

    std::string className() const override { return "AlignedCollectionViewFlowLayout"; }

    // Changing an alignment does not invalidate the layout: it shows at the next layout pass.
    HorizontalAlignment horizontalAlignment() const { return horizontalAlignment_; }
    void setHorizontalAlignment(HorizontalAlignment alignment) { horizontalAlignment_ = alignment; }
    VerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(VerticalAlignment alignment) { verticalAlignment_ = alignment; }

    std::optional<std::vector<Attributes>> layoutAttributesForElements(CGRect rect) override;
    std::optional<Attributes> layoutAttributesForItem(const IndexPath& indexPath) override;

private:
    // The horizontal alignment once the layout direction is applied.
    enum class EffectiveHorizontalAlignment { left, right, justified };

    // The x or y coordinate that the items of a line are aligned to.
    template <typename Alignment>
    struct AlignmentAxis {
        Alignment alignment;
        CGFloat position = 0;
    };

    // An item already placed by a query for the elements of a rectangle.
    struct Placed {
        IndexPath indexPath;
        CGRect flowFrame;
        CGFloat x = 0;
    };
    // What the flow layout has across the lines of a query's cells, sorted by minY.
    struct LineCandidates {
        std::vector<CGRect> frames;
        CGFloat tallest = 0;
    };

    EffectiveHorizontalAlignment effectiveHorizontalAlignment() const;
    std::optional<AlignmentAxis<HorizontalAlignment>> alignmentAxis() const;
    std::optional<CGFloat> contentWidth() const;

    void setFrameForLayoutAttributes(Attributes& layoutAttributes);
    std::optional<Attributes> originalLayoutAttribute(const IndexPath& indexPath);
    bool isFrameInSameLine(const Attributes& first, const Attributes& second) const;
    bool isFrameInSameLine(const CGRect& first, const CGRect& second, std::optional<CGFloat> width) const;

    // The same alignment as layoutAttributesForItem gives, for many items of one query.
    void alignInPass(std::vector<Attributes>& elements, const CGRect& rect);
    void alignLeftInPass(std::vector<Attributes>& elements, const std::vector<CGRect>& flowFrames, CGFloat axis,
                         std::optional<CGFloat> width);
    void alignRightInPass(std::vector<Attributes>& elements, const std::vector<CGRect>& flowFrames, CGFloat axis,
                          std::optional<CGFloat> width);
    CGFloat leftAlignedX(const IndexPath& indexPath, CGFloat axis, std::optional<CGFloat> width);
    CGFloat rightAlignedX(const IndexPath& indexPath, CGFloat axis, std::optional<CGFloat> width, int itemCount);
    LineCandidates lineCandidates(const std::vector<Attributes>& elements, const CGRect& rect, CGFloat width);
    std::optional<AlignmentAxis<VerticalAlignment>> verticalAlignmentAxis(const LineCandidates& candidates,
                                                                          const CGRect& strip) const;
    std::vector<Attributes> layoutAttributesForItemsInLineWith(const Attributes& layoutAttributes);
    std::optional<AlignmentAxis<VerticalAlignment>> verticalAlignmentAxisForLine(const std::vector<Attributes>& line) const;
    std::optional<AlignmentAxis<VerticalAlignment>> verticalAlignmentAxis(const Attributes& layoutAttributes);
    // The layout's own copy of attributes received from the flow layout.
    static Attributes copy(const Attributes& layoutAttributes) { return layoutAttributes; }

    // Operations on one item's attributes.
    bool isRepresentingFirstItemInLine(const Attributes& layoutAttributes);
    bool isRepresentingLastItemInLine(const Attributes& layoutAttributes);
    void alignToPrecedingItem(Attributes& layoutAttributes);
    void alignToFollowingItem(Attributes& layoutAttributes);
    void alignHorizontally(Attributes& layoutAttributes);
    void alignVertically(Attributes& layoutAttributes);
    static void align(Attributes& layoutAttributes, const AlignmentAxis<HorizontalAlignment>& axis);
    static void align(Attributes& layoutAttributes, const AlignmentAxis<VerticalAlignment>& axis);

    HorizontalAlignment horizontalAlignment_ = HorizontalAlignment::justified;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::center;
};

}  // namespace quil
