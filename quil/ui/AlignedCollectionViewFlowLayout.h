#pragma once

#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "quil/core/PlatformNames.h"

#include <cstdint>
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
// line. A cell's line is worked out the first time a query needs one of its cells, and the
// positions of all its cells are kept until the flow layout lays out again (an invalidation, a
// new view size or layout direction) or an alignment changes: a query costs what the flow
// layout's costs plus the lines it sees for the first time.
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
    void setHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(VerticalAlignment alignment);

    void prepare() override;
    std::optional<std::vector<Attributes>> layoutAttributesForElements(CGRect rect) override;
    std::optional<Attributes> layoutAttributesForItem(const IndexPath& indexPath) override;

private:
    // The horizontal alignment once the layout direction is applied.
    enum class EffectiveHorizontalAlignment { left, right, justified };

    // What one query aligns with: the view and the lines' extent across it.
    struct Pass {
        std::shared_ptr<UICollectionView> view;
        EffectiveHorizontalAlignment horizontal = EffectiveHorizontalAlignment::justified;
        CGFloat contentWidth = 0;
        // Where lines start (left) or end (right).
        CGFloat axis = 0;
    };
    // A cell's aligned origin, valid when worked out in the current generation.
    struct KeptOrigin {
        CGPoint origin;
        std::uint64_t generation = 0;
    };
    // Cells first...last of a section, one line as the alignment sees it.
    struct Run {
        int first = 0;
        int last = 0;
    };

    bool movesCells() const;
    EffectiveHorizontalAlignment effectiveHorizontalAlignment() const;
    // None without a view. Forgets kept origins made for another effective alignment.
    std::optional<Pass> pass();
    void forgetAlignedOrigins();
    CGPoint alignedOrigin(const IndexPath& indexPath, const Pass& pass);

    void alignLineOf(const IndexPath& indexPath, const Pass& pass, std::vector<KeptOrigin>& kept);
    const CGRect& flowFrame(int section, int item) const;
    bool isFrameInSameLine(const CGRect& first, const CGRect& second, CGFloat width) const;
    Run leftAlignedRun(int section, int item, CGFloat width) const;
    Run rightAlignedRun(int section, int item, CGFloat width, int itemCount) const;
    void placeLeftAligned(int section, Run run, const Pass& pass, std::vector<KeptOrigin>& kept) const;
    void placeRightAligned(int section, Run run, const Pass& pass, std::vector<KeptOrigin>& kept) const;
    std::optional<CGFloat> alignedY(const CGRect& frame, CGFloat width) const;

    HorizontalAlignment horizontalAlignment_ = HorizontalAlignment::justified;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::center;

    // Per section and item, as many as the flow layout prepared. Forgetting starts a new
    // generation rather than clearing, so that an invalidation costs nothing until the next query
    // works out the lines it needs.
    std::vector<std::vector<KeptOrigin>> kept_;
    std::uint64_t generation_ = 1;
    std::optional<EffectiveHorizontalAlignment> keptFor_;
};

}  // namespace quil
