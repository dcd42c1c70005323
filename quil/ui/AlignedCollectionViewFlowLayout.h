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
// line, on copies of the flow layout's attributes. Nothing is cached: every query recomputes from
// the flow layout and the collection view, so aligning a line of k items costs on the order of k²
// attribute requests.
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

    EffectiveHorizontalAlignment effectiveHorizontalAlignment() const;
    std::optional<AlignmentAxis<HorizontalAlignment>> alignmentAxis() const;
    std::optional<CGFloat> contentWidth() const;

    void setFrameForLayoutAttributes(Attributes& layoutAttributes);
    std::optional<Attributes> originalLayoutAttribute(const IndexPath& indexPath);
    bool isFrameInSameLine(const Attributes& first, const Attributes& second) const;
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
