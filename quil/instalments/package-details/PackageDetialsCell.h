#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/instalments/package-details/PackageDetialsCellProtocol.h"
#include "quil/ui/PlaceholderCollectionCell.h"

#include <memory>
#include <string>

namespace quil {

// One category of a package: its title and its bulleted items. Loaded from its layout file as a
// placeholder (skeleton on, touches off) until the screen fills it; texts are placed unchanged.
class PackageDetialsCell : public PlaceholderCollectionCell, public PackageDetialsCellProtocol {
public:
    static constexpr const char* nibName = "PackageDetialsCell";
    static constexpr const char* cellIdentifier = "PackageDetialsCell";

    PackageDetialsCell();

    std::string className() const override { return "PackageDetialsCell"; }
    std::string ownerClassName() const override { return "PackageDetialsCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // PackageDetialsCellProtocol
    void setTitle(const std::string& with) override;
    void setDetails(const std::string& with) override;

    std::weak_ptr<UILabel> titleLbl;
    std::weak_ptr<UITextView> detialsTextView;
};

}  // namespace quil
