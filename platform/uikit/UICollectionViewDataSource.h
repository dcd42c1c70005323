#pragma once

#include "platform/uikit/IndexPath.h"

#include <memory>
#include <string>

namespace quil_platform {

class UICollectionView;
class UICollectionViewCell;
class UICollectionReusableView;

// What a collection asks for its content, lazily, in its layout pass.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;

    virtual int numberOfSections(UICollectionView& collectionView);
    virtual int numberOfItemsInSection(UICollectionView& collectionView, int section) = 0;
    // The cell for an item inside the viewport; usually one the collection dequeues. Must not be null.
    virtual std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) = 0;
    // The view of a supplementary element (a section header or footer) inside the viewport; none
    // shows nothing there.
    virtual std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(
        UICollectionView& collectionView, const std::string& kind, const IndexPath& indexPath);
};

inline int UICollectionViewDataSource::numberOfSections(UICollectionView&) { return 1; }
inline std::shared_ptr<UICollectionReusableView> UICollectionViewDataSource::viewForSupplementaryElementOfKind(
    UICollectionView&, const std::string&, const IndexPath&) {
    return nullptr;
}

}  // namespace quil_platform
