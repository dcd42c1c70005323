#pragma once

#include "quil/core/PlatformNames.h"
#include "platform/uikit/UITableViewCell.h"

#include <memory>
#include <string>

namespace quil {

// A row of a vertical's home: a category name, a "view all" button and a horizontal strip of
// provider cards. The strip's tag is the row it shows, so the screen, which serves every strip,
// knows the category of each callback. Loaded from its layout file as a placeholder (skeleton,
// no touches) until the screen fills it.
class ProviderStripRowCell : public UITableViewCell {
public:
    // The colour of the "view all" title.
    static constexpr UIColor viewAllColor = UIColor::rgb255(248, 158, 81);

    // `cardRef` names the card's layout file and reuse identifier.
    explicit ProviderStripRowCell(std::string cardRef);

    // Registers the card on the strip, shows the placeholder, clips to bounds and titles the
    // "view all" button.
    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    virtual void hideSkeletonView();

    // Tags the strip with `forRow`, makes `dataSource` its data source and reloads it, in that
    // order, so the first count the strip asks already names the row.
    void setCollectionView(const std::shared_ptr<UICollectionViewDataSource>& dataSource, int forRow);
    void setCollectionView(const std::shared_ptr<UICollectionViewDelegate>& delegate);
    void setServiceName(const std::string& with);

    std::weak_ptr<UILabel> subName;
    std::weak_ptr<UIButton> subCatBtnOutlet;
    std::weak_ptr<UICollectionView> subCatCollectionView;
    // The card's layout file and reuse identifier.
    std::string cellRef;
};

}  // namespace quil
