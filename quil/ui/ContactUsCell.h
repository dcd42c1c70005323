#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/PlaceholderTableCell.h"

#include <memory>
#include <string>

namespace quil {

struct ServiceContacts;

// The table row of one provider contact, loaded from the layout file "ContactUsCell" and reused
// under the identifier "ContactUsCell". It shows the animated skeleton, with touches off, from the
// moment it loads until `hideSkeletonView()`.
class ContactUsCell : public PlaceholderTableCell {
public:
    static constexpr const char* nibName = "ContactUsCell";
    static constexpr const char* cellIdentifier = "ContactUsCell";

    ContactUsCell();
    explicit ContactUsCell(std::string identifier);

    std::string className() const override { return "ContactUsCell"; }
    static void registerWithLoader();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> descLabel;
    std::weak_ptr<UIImageView> imageIconView;

    // The title is the contact kind's case name ("Phone"), the description the contact's value;
    // the icon is left to the screen.
    void configureCell(const ServiceContacts& obj);

private:
    void declareOutlets();
};

}  // namespace quil
