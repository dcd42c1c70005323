#pragma once

// The base of the provider-page fixtures of every vertical: on top of the vertical's screen
// fixture, the language redirection installed (so Arabic mirrors the layout), the opened links
// cleared before and after, a page pushed or opened by its provider's id, and what the tests read of
// its tab bar. Header-only: include it by path.

#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/L102Localizer.h"

#include "tests/support/ProviderPageTabs.h"

#include "platform/runtime/Runtime.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UIView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quil {

// `ScreenFixture` is a NavigationScreenFixture; `Page` the vertical's provider page.
template <typename ScreenFixture, typename Page>
class ProviderPageFixture : public ScreenFixture {
protected:
    // Call at the end of SetUp, once the bundle holds the page's strings and images.
    void setUpPages() {
        runtime_ = quil_platform::Runtime::shared().snapshot();
        L102Localizer::DoTheMagic();
        quil_platform::UIApplication::shared().clearOpenedURLs();
        useLanguage("en");
    }

    void TearDown() override {
        ScreenFixture::TearDown();
        quil_platform::Runtime::shared().restore(runtime_);
        quil_platform::UIApplication::shared().clearOpenedURLs();
    }

    static void useLanguage(const std::string& language) { L102Language::setAppleLAnguageTo(language); }

    // Writes `strings` as the bundle's Localizable.strings in `language`, or adds them to it.
    void writeStrings(const std::string& language, const std::string& strings, bool adding = false) {
        const auto folder = this->bundleDirectory() / (language + ".lproj");
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Localizable.strings", adding ? std::ios::app : std::ios::trunc) << strings;
    }

    // A new page configured for `id`, not yet shown.
    virtual std::shared_ptr<Page> makePage(const std::string& id) = 0;

    // A page configured for `id` and pushed: its view has loaded and its request is out.
    std::shared_ptr<Page> pushPage(const std::string& id) {
        auto page = makePage(id);
        this->nav->pushViewController(page, false);
        return page;
    }

    // The page with its reply shown: the reply builds the services tab.
    std::shared_ptr<Page> openPage(const std::string& id) {
        auto page = pushPage(id);
        EXPECT_TRUE(this->runUntil([&] { return !page->children().empty(); })) << "no reply for " << id;
        return page;
    }

    // The page's newest tab of class `ServicesTab` once its instalment plans have arrived; null when
    // they do not.
    template <typename ServicesTab>
    std::shared_ptr<ServicesTab> servicesTabWithPlans(const Page& page) {
        std::shared_ptr<ServicesTab> services;
        EXPECT_TRUE(this->runUntil([&] {
            const auto built = tabs<ServicesTab>(page);
            services = built.empty() ? nullptr : built.back();
            return services && services->installmentPlans;
        }));
        return services && services->installmentPlans ? services : nullptr;
    }

    // The page's tab containers.
    virtual std::vector<std::shared_ptr<quil_platform::UIView>> containers(const Page& page) const = 0;

    // The one visible container and the class of the newest view in it.
    std::string shownTab(const Page& page) const {
        std::string shown;
        for (const auto& container : containers(page)) {
            if (container->isHidden()) continue;
            if (!shown.empty()) return "more than one container";
            auto owner = container->subviews().empty() ? nullptr : container->subviews().back()->owningViewController();
            shown = owner ? owner->ownerClassName() : "empty container";
        }
        return shown;
    }

    // Where the underline of the page's tab bar sits.
    static double underlineX(const Page& page) {
        auto underline = page.tabSegment.lock()->subviews().back();
        EXPECT_EQ(underline->tag(), 1);
        return underline->frame().origin.x;
    }

    // Pushes a tab on its own, laid out.
    template <typename Tab>
    std::shared_ptr<Tab> show(std::shared_ptr<Tab> tab) {
        this->nav->pushViewController(tab, false);
        tab->view()->layoutIfNeeded();
        return tab;
    }

    static std::string text(const std::weak_ptr<quil_platform::UILabel>& label) {
        return label.lock()->text().value_or("");
    }

private:
    quil_platform::Runtime::Snapshot runtime_;
};

}  // namespace quil
