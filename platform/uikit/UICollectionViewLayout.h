#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/LayoutValue.h"
#include "platform/uikit/UICollectionViewLayoutAttributes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

class UICollectionView;

// Decides where the elements of a collection view go. The collection view owns its layout; the
// layout refers back to it weakly. Attributes are values: every answer is the caller's own copy.
class UICollectionViewLayout {
public:
    using Attributes = UICollectionViewLayoutAttributes;
    using Factory = std::function<std::shared_ptr<UICollectionViewLayout>()>;

    UICollectionViewLayout() = default;
    virtual ~UICollectionViewLayout() = default;
    UICollectionViewLayout(const UICollectionViewLayout&) = delete;
    UICollectionViewLayout& operator=(const UICollectionViewLayout&) = delete;

    virtual std::string className() const { return "UICollectionViewLayout"; }

    // The collection view using this layout; none before one adopts it or after it is gone.
    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_.lock(); }
    // Called by the collection view that adopts (or gives up) this layout.
    void setCollectionView(std::weak_ptr<UICollectionView> collectionView);

    // Computes whatever the queries need; layouts call it themselves when their results are stale.
    virtual void prepare() {}
    // Marks the results stale (data, sizes or metrics changed).
    virtual void invalidateLayout() {}
    virtual CGSize collectionViewContentSize();
    // The elements whose frames intersect `rect`; none when the layout has nothing to say.
    virtual std::optional<std::vector<Attributes>> layoutAttributesForElements(CGRect rect);
    virtual std::optional<Attributes> layoutAttributesForItem(const IndexPath& indexPath);
    virtual std::optional<Attributes> layoutAttributesForSupplementaryView(const std::string& kind,
                                                                           const IndexPath& indexPath);
    // Whether a bounds change of the collection view makes the layout stale: a new size does.
    virtual bool shouldInvalidateLayout(CGRect newBounds);
    // Whether the collection view shows this layout's frames mirrored when the interface runs
    // right to left, so that its first element sits on the right. None by default.
    virtual bool flipsHorizontallyInOppositeLayoutDirection() const { return false; }

    // Settings from a layout file; false for an unknown key.
    virtual bool setValueForKey(const std::string& key, const LayoutValue& value);

    // Layout classes that layout files may name for a collection view ("collectionViewLayout").
    static void registerClass(const std::string& className, Factory factory);
    // A new layout of that class; nullptr for an unknown class.
    static std::shared_ptr<UICollectionViewLayout> make(const std::string& className);

private:
    std::weak_ptr<UICollectionView> collectionView_;
};

}  // namespace quil_platform
