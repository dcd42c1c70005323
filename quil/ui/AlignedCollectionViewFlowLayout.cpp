#include "quil/ui/AlignedCollectionViewFlowLayout.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UICollectionView.h"

#include <algorithm>

namespace quil {

AlignedCollectionViewFlowLayout::AlignedCollectionViewFlowLayout(HorizontalAlignment horizontalAlignment,
                                                                 VerticalAlignment verticalAlignment)
    : horizontalAlignment_(horizontalAlignment), verticalAlignment_(verticalAlignment) {}

std::shared_ptr<AlignedCollectionViewFlowLayout> AlignedCollectionViewFlowLayout::fromLayoutFile() {
    return std::make_shared<AlignedCollectionViewFlowLayout>(HorizontalAlignment::justified, VerticalAlignment::center);
}

void AlignedCollectionViewFlowLayout::registerWithLoader() {
    UICollectionViewLayout::registerClass("AlignedCollectionViewFlowLayout", [] { return fromLayoutFile(); });
}

void AlignedCollectionViewFlowLayout::setHorizontalAlignment(HorizontalAlignment alignment) {
    horizontalAlignment_ = alignment;
    forgetAlignedOrigins();
}

void AlignedCollectionViewFlowLayout::setVerticalAlignment(VerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    forgetAlignedOrigins();
}

// MARK: kept origins

// The flow layout calls prepare whenever it lays out again (an invalidation, a new view size or
// direction), so kept origins never outlive the frames they were computed from. Their vectors
// follow the prepared items' counts: they never hold more than the flow layout does, and keep
// their storage from one preparation to the next.
void AlignedCollectionViewFlowLayout::prepare() {
    UICollectionViewFlowLayout::prepare();
    forgetAlignedOrigins();
    kept_.resize(static_cast<std::size_t>(preparedSectionCount()));
    for (std::size_t section = 0; section < kept_.size(); ++section)
        kept_[section].resize(static_cast<std::size_t>(preparedItemCount(static_cast<int>(section))));
}

void AlignedCollectionViewFlowLayout::forgetAlignedOrigins() {
    ++generation_;
    keptFor_.reset();
}

bool AlignedCollectionViewFlowLayout::movesCells() const {
    return horizontalAlignment_ != HorizontalAlignment::justified || verticalAlignment_ != VerticalAlignment::center;
}

AlignedCollectionViewFlowLayout::EffectiveHorizontalAlignment
AlignedCollectionViewFlowLayout::effectiveHorizontalAlignment() const {
    // The direction is asked only where it matters: it goes through the object runtime.
    switch (horizontalAlignment_) {
        case HorizontalAlignment::left: return EffectiveHorizontalAlignment::left;
        case HorizontalAlignment::right: return EffectiveHorizontalAlignment::right;
        case HorizontalAlignment::leading:
            return UIApplication::shared().isRightToLeft() ? EffectiveHorizontalAlignment::right
                                                           : EffectiveHorizontalAlignment::left;
        case HorizontalAlignment::trailing:
            return UIApplication::shared().isRightToLeft() ? EffectiveHorizontalAlignment::left
                                                           : EffectiveHorizontalAlignment::right;
        case HorizontalAlignment::justified: return EffectiveHorizontalAlignment::justified;
    }
    return EffectiveHorizontalAlignment::justified;
}

std::optional<AlignedCollectionViewFlowLayout::Pass> AlignedCollectionViewFlowLayout::pass() {
    Pass pass;
    pass.view = collectionView();
    if (!pass.view) return std::nullopt;
    pass.horizontal = effectiveHorizontalAlignment();
    // A horizontally scrolling flow layout does not lay out again when the direction changes.
    if (keptFor_ != pass.horizontal) {
        forgetAlignedOrigins();
        keptFor_ = pass.horizontal;
    }
    const CGFloat viewWidth = pass.view->frame().width();
    pass.contentWidth = viewWidth - sectionInset().left - sectionInset().right;
    pass.axis = pass.horizontal == EffectiveHorizontalAlignment::right ? viewWidth - sectionInset().right
                                                                       : sectionInset().left;
    return pass;
}

CGPoint AlignedCollectionViewFlowLayout::alignedOrigin(const IndexPath& indexPath, const Pass& pass) {
    auto& kept = kept_[static_cast<std::size_t>(indexPath.section)];
    KeptOrigin& origin = kept[static_cast<std::size_t>(indexPath.item)];
    if (origin.generation != generation_) alignLineOf(indexPath, pass, kept);
    return origin.origin;
}

// MARK: the flow layout's answers, aligned

std::optional<std::vector<UICollectionViewLayoutAttributes>> AlignedCollectionViewFlowLayout::layoutAttributesForElements(
    CGRect rect) {
    auto elements = UICollectionViewFlowLayout::layoutAttributesForElements(rect);
    if (!elements || !movesCells()) return elements;
    const auto current = pass();
    if (!current) return elements;
    // Supplementary and decoration views keep the flow layout's frames.
    for (Attributes& attributes : *elements) {
        if (attributes.representedElementCategory() == UICollectionElementCategory::cell)
            attributes.frame.origin = alignedOrigin(attributes.indexPath, *current);
    }
    return elements;
}

std::optional<UICollectionViewLayoutAttributes> AlignedCollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) {
    auto attributes = UICollectionViewFlowLayout::layoutAttributesForItem(indexPath);
    if (!attributes || !movesCells()) return attributes;
    if (const auto current = pass()) attributes->frame.origin = alignedOrigin(indexPath, *current);
    return attributes;
}

// MARK: lines

// Works out every cell of the item's line at once. Left alignment places each cell after its
// predecessor when that one meets its line, else at the axis; right alignment places each cell
// before its successor likewise. Vertically, a cell takes the top or bottom of everything the
// flow layout has in its line's strip.
void AlignedCollectionViewFlowLayout::alignLineOf(const IndexPath& indexPath, const Pass& pass,
                                                  std::vector<KeptOrigin>& kept) {
    const int section = indexPath.section;
    Run run{indexPath.item, indexPath.item};
    switch (pass.horizontal) {
        case EffectiveHorizontalAlignment::left:
            run = leftAlignedRun(section, indexPath.item, pass.contentWidth);
            placeLeftAligned(section, run, pass, kept);
            break;
        case EffectiveHorizontalAlignment::right:
            run = rightAlignedRun(section, indexPath.item, pass.contentWidth, pass.view->numberOfItems(section));
            placeRightAligned(section, run, pass, kept);
            break;
        case EffectiveHorizontalAlignment::justified:
            kept[static_cast<std::size_t>(run.first)].origin.x = flowFrame(section, run.first).minX();
            break;
    }
    // Cells of one height in a line share their strip, so its answer serves the next one too.
    std::optional<CGRect> lastStrip;
    std::optional<CGFloat> lastY;
    for (int item = run.first; item <= run.last; ++item) {
        const CGRect& frame = flowFrame(section, item);
        KeptOrigin& origin = kept[static_cast<std::size_t>(item)];
        const bool sameStrip = lastStrip && lastStrip->minY() == frame.minY() && lastStrip->height() == frame.height();
        const auto y = verticalAlignment_ == VerticalAlignment::center ? std::nullopt
                       : sameStrip                                      ? lastY
                                                                        : alignedY(frame, pass.contentWidth);
        lastStrip = frame;
        lastY = y;
        origin.origin.y = y ? *y : frame.minY();
        origin.generation = generation_;
    }
}

const CGRect& AlignedCollectionViewFlowLayout::flowFrame(int section, int item) const {
    return preparedItem(IndexPath::forItem(item, section))->frame;
}

// Whether `second` meets the strip of `first`'s line: as high as `first`, across the content width.
bool AlignedCollectionViewFlowLayout::isFrameInSameLine(const CGRect& first, const CGRect& second, CGFloat width) const {
    const CGRect lineStrip(sectionInset().left, first.minY(), width, first.height());
    return lineStrip.intersects(second);
}

// From the first cell that does not meet its predecessor's line to the last before one that
// does not meet it.
AlignedCollectionViewFlowLayout::Run AlignedCollectionViewFlowLayout::leftAlignedRun(int section, int item,
                                                                                      CGFloat width) const {
    const int count = preparedItemCount(section);
    Run run{item, item};
    while (run.first > 0 && isFrameInSameLine(flowFrame(section, run.first), flowFrame(section, run.first - 1), width))
        --run.first;
    while (run.last + 1 < count && isFrameInSameLine(flowFrame(section, run.last + 1), flowFrame(section, run.last), width))
        ++run.last;
    return run;
}

// The mirror image: a cell belongs with its successor when the successor meets its line. The
// section's last item (as the view counts them) always ends a line.
AlignedCollectionViewFlowLayout::Run AlignedCollectionViewFlowLayout::rightAlignedRun(int section, int item, CGFloat width,
                                                                                       int itemCount) const {
    const int count = preparedItemCount(section);
    const auto joinsFollowing = [&](int cell) {
        return cell < itemCount - 1 && cell + 1 < count &&
               isFrameInSameLine(flowFrame(section, cell), flowFrame(section, cell + 1), width);
    };
    Run run{item, item};
    while (joinsFollowing(run.last)) ++run.last;
    while (run.first > 0 && joinsFollowing(run.first - 1)) --run.first;
    return run;
}

void AlignedCollectionViewFlowLayout::placeLeftAligned(int section, Run run, const Pass& pass,
                                                       std::vector<KeptOrigin>& kept) const {
    CGFloat x = pass.axis;
    for (int item = run.first; item <= run.last; ++item) {
        kept[static_cast<std::size_t>(item)].origin.x = x;
        x = x + flowFrame(section, item).width();  // the cell's right edge, then the spacing
        x = x + minimumInteritemSpacing();
    }
}

void AlignedCollectionViewFlowLayout::placeRightAligned(int section, Run run, const Pass& pass,
                                                        std::vector<KeptOrigin>& kept) const {
    CGFloat x = pass.axis - flowFrame(section, run.last).width();
    kept[static_cast<std::size_t>(run.last)].origin.x = x;
    for (int item = run.last - 1; item >= run.first; --item) {
        x = x - minimumInteritemSpacing() - flowFrame(section, item).width();
        kept[static_cast<std::size_t>(item)].origin.x = x;
    }
}

// The top (or the bottom, less the cell's height) of every element in the cell's strip; none when
// the strip meets nothing (a cell without height keeps the flow layout's place).
std::optional<CGFloat> AlignedCollectionViewFlowLayout::alignedY(const CGRect& frame, CGFloat width) const {
    const CGRect lineStrip(sectionInset().left, frame.minY(), width, frame.height());
    std::optional<CGFloat> minY;
    CGFloat maxY = 0;
    forEachPreparedElement(lineStrip, [&](const Attributes& element) {
        minY = std::min(minY.value_or(element.frame.minY()), element.frame.minY());
        maxY = std::max(maxY, element.frame.maxY());
    });
    if (!minY) return std::nullopt;
    return verticalAlignment_ == VerticalAlignment::top ? *minY : maxY - frame.height();
}

}  // namespace quil
