/*
 * Fixture for the finishing provider page, layered on ProviderPageFixture over
 * NavigationScreenFixture. SetUp writes the English and Arabic string tables, writes one small
 * image under each host image name, and then calls setUpPages. makePage and containers are the
 * hooks the base class uses. One builds a page through FinishingDetailsConfigurator for a given
 * id, and the other lists the page's services, branches and contact containers in that order.
 */
#pragma once

#include "tests/support/NavigationScreenFixture.h"
#include "tests/support/ProviderPageFixture.h"
#include "tests/support/ProviderPageTabs.h"

#include "quil/finishing/provider-page/FinishingDetailsConfigurator.h"
#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// A sandbox on a free loopback port as the SDK, a main bundle with the finishing page's strings in
// English and Arabic, the logo placeholder and the contact icons, the language redirection
// installed (so Arabic mirrors the layout) and the opened links cleared.
class FinishingPageFixture : public ProviderPageFixture<NavigationScreenFixture, FinishingDetailsViewController> {
protected:
    // Every one of these names gets the same image file in the bundle directory.
    static constexpr const char* hostImages[] = {"finishingAvatar", "contactsFb", "contactsInsta", "changeLangProfile",
                                                 "mail", "contactsCall"};

    void SetUp() override {
        setUpScreens("quil-finishing-page-",
                     "\"car.service.title\" = \"Services\";\n\"car.branches\" = \"Branches\";\n"
                     "\"edu.cat.Contact.tab\" = \"Contact us\";\n\"op.details.Read.more\" = \"Read more\";\n"
                     "\"op.details.Read.less\" = \"Read less\";\n\"operation.egp\" = \"EGP\";\n"
                     "\"fin.avilable.products\" = \"Available products\";\n"
                     "\"fin.avilable.packages\" = \"Available packages\";\n"
                     "\"contact.facebook\" = \"Facebook page\";\n\"contact.insta\" = \"Instagram page\";\n"
                     "\"contact.website\" = \"Web site\";\n\"contact.email\" = \"E-mail\";\n"
                     "\"contact.phone\" = \"Telephone\";\n\"contact.mobile\" = \"Mobile phone\";\n");
        // The Arabic table has no contact.* keys; only the English table defines them.
        writeStrings("ar",
                     "\"car.service.title\" = \"الخدمات\";\n\"car.branches\" = \"فروع\";\n"
                     "\"edu.cat.Contact.tab\" = \"تواصل معنا\";\n\"op.details.Read.more\" = \"اقرأ المزيد\";\n"
                     "\"op.details.Read.less\" = \"اقرأ أقل\";\n\"operation.egp\" = \"ج.م\";\n"
                     "\"fin.avilable.products\" = \"المنتجات المتاحة\";\n\"fin.avilable.packages\" = \"الباقات المتاحة\";\n");
        // A 2 x 2 PNG under every name the page asks the host for.
        static constexpr char png[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xd0\x36\x29\x04\x22\x06\x08\x05\x00\x15\xb6\x03\x41\x3a\x8e\x81\xc0\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
        for (const char* image : hostImages)
            std::ofstream(bundleDirectory() / (std::string(image) + ".png"), std::ios::binary).write(png, sizeof png - 1);
        // Called last, once the bundle holds its strings and images.
        setUpPages();
    }

    std::shared_ptr<FinishingDetailsViewController> makePage(const std::string& id) override {
        auto page = std::make_shared<FinishingDetailsViewController>();
        FinishingDetailsConfigurator().configure(page, id);
        return page;
    }

    std::vector<std::shared_ptr<UIView>> containers(const FinishingDetailsViewController& page) const override {
        // lock() yields null for a container the page no longer holds.
        return {page.serviceContainerView.lock(), page.branchContainerView.lock(), page.connectContainerView.lock()};
    }
};

}  // namespace quil
