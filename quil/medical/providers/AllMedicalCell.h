#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/medical/providers/AllMedicalProvidersCellProtocol.h"
#include "quil/medical/providers/CatMedicalProvider.h"

#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableViewCell.h"

#include <memory>
#include <string>

namespace quil {

// A medical provider row: picture (a named placeholder by type when it cannot be loaded), name,
// speciality, monthly price and rating. Loaded from its layout file as a placeholder (skeleton, no
// touches) until its screen fills it, through the presenter's finished texts or from a whole
// record.
class AllMedicalCell : public UITableViewCell, public AllMedicalProvidersCellProtocol {
public:
    AllMedicalCell();

    std::string className() const override { return "AllMedicalCell"; }
    std::string ownerClassName() const override { return "AllMedicalCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    void awakeFromNib() override;
    // Touches on, then the skeleton away.
    virtual void hideSkeletonView();
    // Fills the row from the record, formatting its texts here; in English the price has a blank
    // before and after the amount.
    virtual void configureCell(const CatMedicalProvider& CatMedicalObj);

    void doctorName(const std::string& with) override;
    void categoryName(const std::string& with) override;
    void setRate(const std::string& with) override;
    void setImage(const std::string& image, const std::string& with) override;
    void setPrice(const std::string& with) override;

    std::weak_ptr<UIImageView> docImg;
    std::weak_ptr<UILabel> docName;
    std::weak_ptr<UILabel> catName;
    std::weak_ptr<UILabel> price;
    std::weak_ptr<UILabel> rate;

private:
    static void show(const std::weak_ptr<UILabel>& label, std::optional<std::string> text);
};

}  // namespace quil
