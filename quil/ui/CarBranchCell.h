#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/PlaceholderTableCell.h"

#include <memory>
#include <string>

namespace quil {

struct ServiceBranch;

// The table row of one provider branch on the car, wedding and finishing pages: name, area and a
// location icon shown exactly when the branch's link parses (so a tap can open it). Loaded from
// the layout file "CarBranchCell" and reused under "CarBranchCell", as a placeholder until
// `hideSkeletonView()`.
class CarBranchCell : public PlaceholderTableCell {
public:
    static constexpr const char* nibName = "CarBranchCell";
    static constexpr const char* cellIdentifier = "CarBranchCell";

    CarBranchCell();
    explicit CarBranchCell(std::string identifier);

    std::string className() const override { return "CarBranchCell"; }
    static void registerWithLoader();

    std::weak_ptr<UIImageView> locImgView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> descLabel;

    // Name and area ("" when absent); the icon only for a link that parses.
    virtual void configureBranchesCell(const ServiceBranch& item);

private:
    void declareOutlets();
};

}  // namespace quil
