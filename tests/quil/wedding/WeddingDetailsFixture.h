/*
 * Sets up the wedding provider page for tests: it writes the page's localized strings, gives each
 * image the page looks up by name a file in the bundle, and then lets the generic provider-page
 * fixture build its pages. `makePage` and `containers` are the two hooks that fixture calls. The
 * first builds a page for an id in category 1, and the second gives the tab containers in segment
 * order.
 */
#pragma once

#include "WeddingScreenFixture.h"

#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include "tests/support/ProviderPageFixture.h"
#include "tests/support/ProviderPageTabs.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// The wedding screens' fixture with the provider page's strings in English and Arabic, the contact
// icons and "defualtAvatar", the language redirection installed (so Arabic mirrors the layout) and
// the opened links cleared.
class WeddingDetailsFixture : public ProviderPageFixture<WeddingScreenFixture, WeddingDetialsViewController> {
protected:
    // Each name gets a copy of the same picture, so only the name matters to the tests that check
    // icons.
    static constexpr const char* hostImages[] = {"contactsFb", "contactsInsta", "changeLangProfile", "mail",
                                                 "contactsCall", "location",    "defualtAvatar"};

    void SetUp() override {
        // The base setup runs first, so the strings and images below are added to the wedding
        // screens' own setup.
        WeddingScreenFixture::SetUp();
        writeStrings("en",
                     "\"edu.cat.service.tab\" = \"Services\";\n\"edu.cat.Branches.tab\" = \"Branches\";\n"
                     "\"edu.cat.Contact.tab\" = \"Contact us\";\n\"car.branches\" = \"Branches\";\n"
                     "\"op.details.Read.more\" = \"Read more\";\n\"op.details.Read.less\" = \"Read less\";\n"
                     "\"operation.egp\" = \"EGP\";\n\"contact.phone\" = \"Telephone\";\n\"contact.mobile\" = \"Mobile phone\";\n"
                     "\"contact.website\" = \"Web site\";\n\"contact.email\" = \"E-mail\";\n"
                     "\"contact.facebook\" = \"Facebook page\";\n\"contact.insta\" = \"Instagram page\";\n"
                     "\"wed.cat.choose.your.package\" = \"Choose your package\";\n"
                     "\"wed.cat.choose.your.package.details\" = \"Choose the package that suits you\";\n"
                     "\"wed.cat.choose.your.product\" = \"Choose your product\";\n"
                     "\"wed.cat.choose.your.product.details\" = \"Choose the product that suits you\";\n"
                     "\"wed.cat.package.details\" = \"Package details\";\n\"wed.cat.product.details\" = \"Product details\";\n"
                     "\"wedding.budget.invalid\" = \"Please enter a valid budget\";\n"
                     "\"wedding.number.of.invites.invalid\" = \"Please enter a valid number of guests\";\n",
                     true);
        // The Arabic table holds only the keys that the Arabic tests read.
        writeStrings("ar",
                     "\"edu.cat.service.tab\" = \"الخدمات\";\n\"edu.cat.Branches.tab\" = \"الفروع\";\n"
                     "\"edu.cat.Contact.tab\" = \"تواصل معنا\";\n\"car.branches\" = \"فروع\";\n"
                     "\"op.details.Read.more\" = \"اقرأ المزيد\";\n\"op.details.Read.less\" = \"اقرأ أقل\";\n"
                     "\"operation.egp\" = \"ج.م\";\n\"wedding.budget.invalid\" = \"الميزانية غير صحيحة\";\n"
                     "\"wed.cat.package.details\" = \"تفاصيل الباقة\";\n");
        for (const char* image : hostImages)
            std::filesystem::copy_file(bundleDirectory() / "wedAvatar.png", bundleDirectory() / (std::string(image) + ".png"));
        // Runs last, once the strings and images it may need are in place.
        setUpPages();
    }

    std::shared_ptr<WeddingDetialsViewController> makePage(const std::string& id) override {
        // Category 1 matches the `CategoryId=1` the tests expect in the details query.
        return makeWeddingDetails(id, 1);
    }

    std::vector<std::shared_ptr<UIView>> containers(const WeddingDetialsViewController& page) const override {
        // Order matters: index 0, 1 and 2 are the services, branches and contact containers, the
        // same as the tab control's segments.
        return {page.serviceContainerView.lock(), page.branchContainerView.lock(), page.connectContainerView.lock()};
    }
};

}  // namespace quil
