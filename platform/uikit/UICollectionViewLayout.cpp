/*
 * Gives the base layout its empty answers and keeps the registry of layout classes that layout
 * files can name. The registry is a function-local static built on first use, so it already holds
 * the flow layout factory before any registerClass or make call, and both calls lock its mutex.
 * make copies the factory out under the lock and calls it after releasing, so a factory may itself
 * call registerClass without deadlocking. The base queries return a zero content size and no
 * attributes.
 */
#include "platform/uikit/UICollectionViewLayout.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"

#include <map>
#include <mutex>

namespace quil_platform {

namespace {
struct LayoutClasses {
    LayoutClasses() {
        factories["UICollectionViewFlowLayout"] = [] { return std::make_shared<UICollectionViewFlowLayout>(); };
    }
    std::mutex mutex;
    std::map<std::string, UICollectionViewLayout::Factory> factories;
};

LayoutClasses& layoutClasses() {
    static LayoutClasses classes;
    return classes;
}
}  // namespace

// Adopting or giving up a view marks the layout stale, so the next query computes its results
// against the new view.
void UICollectionViewLayout::setCollectionView(std::weak_ptr<UICollectionView> collectionView) {
    collectionView_ = std::move(collectionView);
    invalidateLayout();
}

CGSize UICollectionViewLayout::collectionViewContentSize() { return CGSize(); }

std::optional<std::vector<UICollectionViewLayout::Attributes>> UICollectionViewLayout::layoutAttributesForElements(
    CGRect) {
    return std::nullopt;
}

std::optional<UICollectionViewLayout::Attributes> UICollectionViewLayout::layoutAttributesForItem(const IndexPath&) {
    return std::nullopt;
}

std::optional<UICollectionViewLayout::Attributes> UICollectionViewLayout::layoutAttributesForSupplementaryView(
    const std::string&, const IndexPath&) {
    return std::nullopt;
}

// Only a size change counts: scrolling moves the bounds origin but keeps the size, so it gives
// false, and so does having no collection view.
bool UICollectionViewLayout::shouldInvalidateLayout(CGRect newBounds) {
    auto view = collectionView();
    return view && view->bounds().size != newBounds.size;
}

bool UICollectionViewLayout::setValueForKey(const std::string&, const LayoutValue&) { return false; }

void UICollectionViewLayout::registerClass(const std::string& className, Factory factory) {
    auto& classes = layoutClasses();
    std::lock_guard lock(classes.mutex);
    classes.factories[className] = std::move(factory);
}

std::shared_ptr<UICollectionViewLayout> UICollectionViewLayout::make(const std::string& className) {
    Factory factory;
    {
        auto& classes = layoutClasses();
        std::lock_guard lock(classes.mutex);
        auto it = classes.factories.find(className);
        if (it == classes.factories.end()) return nullptr;
        factory = it->second;
    }
    // An empty registered function yields nullptr, the same as an unknown class name.
    return factory ? factory() : nullptr;
}

}  // namespace quil_platform
