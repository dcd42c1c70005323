/*
 * Registers the platform's view classes with the layout loader under their platform names. The
 * simple classes go straight through LayoutLoader::registerClass, which stores a factory calling
 * std::make_shared on the type. The rest call their own registerWithLoader; for
 * UIActivityIndicatorView that is the same single registerClass call.
 */
#include "platform/uikit/PlatformViewClasses.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionReusableView.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewCell.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIView.h"

namespace quil_platform {

// Each name maps to a factory that makes a new default-constructed instance, so every class
// registered this way must be default-constructible.
void PlatformViewClasses::registerAll() {
    LayoutLoader::registerClass<UIView>("UIView");
    LayoutLoader::registerClass<UIControl>("UIControl");
    LayoutLoader::registerClass<UILabel>("UILabel");
    LayoutLoader::registerClass<UIButton>("UIButton");
    LayoutLoader::registerClass<UIImageView>("UIImageView");
    LayoutLoader::registerClass<UITextField>("UITextField");
    LayoutLoader::registerClass<UITextView>("UITextView");
    LayoutLoader::registerClass<UISegmentedControl>("UISegmentedControl");
    // From here on, each class registers through its own registerWithLoader, so the name it takes
    // is set in that class's own file.
    UIScrollView::registerWithLoader();
    UITableView::registerWithLoader();
    UITableViewCell::registerWithLoader();
    UICollectionView::registerWithLoader();
    UICollectionViewCell::registerWithLoader();
    UICollectionReusableView::registerWithLoader();
    UIActivityIndicatorView::registerWithLoader();
    UIRefreshControl::registerWithLoader();
}

}  // namespace quil_platform
