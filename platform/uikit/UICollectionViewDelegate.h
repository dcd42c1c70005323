#pragma once

#include "platform/uikit/IndexPath.h"

#include <memory>
#include <string>

namespace quil_platform {

class UICollectionView;
class UICollectionViewCell;
class UICollectionReusableView;

// What a collection tells about its items' display and selection. Every operation has a default.
// A delegate that also sizes the items of a flow layout adopts UICollectionViewDelegateFlowLayout
// instead (it includes this protocol).
class UICollectionViewDelegate {
public:
    virtual ~UICollectionViewDelegate() = default;

    // An item enters the viewport (also every visible item after a reload).
    virtual void willDisplayCell(UICollectionView& collectionView, const std::shared_ptr<UICollectionViewCell>& cell,
                                 const IndexPath& indexPath);
    virtual void willDisplaySupplementaryView(UICollectionView& collectionView,
                                              const std::shared_ptr<UICollectionReusableView>& view,
                                              const std::string& kind, const IndexPath& indexPath);
    virtual void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath);
    virtual void didDeselectItemAt(UICollectionView& collectionView, const IndexPath& indexPath);
};

inline void UICollectionViewDelegate::willDisplayCell(UICollectionView&, const std::shared_ptr<UICollectionViewCell>&,
                                                      const IndexPath&) {}
inline void UICollectionViewDelegate::willDisplaySupplementaryView(UICollectionView&,
                                                                   const std::shared_ptr<UICollectionReusableView>&,
                                                                   const std::string&, const IndexPath&) {}
inline void UICollectionViewDelegate::didSelectItemAt(UICollectionView&, const IndexPath&) {}
inline void UICollectionViewDelegate::didDeselectItemAt(UICollectionView&, const IndexPath&) {}

}  // namespace quil_platform
