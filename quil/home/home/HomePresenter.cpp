/*
 * Drives the home rows. make registers the presenter with its interactor, viewDidLoad reads the
 * vendor identifier and sends the authentication, and services() stores the module list and
 * reloads the screen. Rows are counted, filled and routed from that list. The vendor identifier
 * source is passed in at construction, and a null one falls back to the platform device.
 */
#include "quil/home/home/HomePresenter.h"

#include "quil/core/ElementAt.h"
#include "quil/core/PlatformNames.h"
#include "quil/home/home/HomeInteractorProtocol.h"
#include "quil/home/home/HomeRouterProtocol.h"
#include "quil/home/home/HomeViewProtocol.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UIDevice.h"

#include "BuildSettings.h"

namespace quil {

namespace {

// Can yield none, and viewDidLoad then sends no request.
std::optional<std::string> deviceVendorIdentifier() { return UIDevice::current().identifierForVendor(); }

}  // namespace

std::shared_ptr<HomePresenter> HomePresenter::make(const std::shared_ptr<HomeViewProtocol>& view,
                                                   std::shared_ptr<HomeRouterProtocol> router,
                                                   std::shared_ptr<HomeInteractorProtocol> interactor,
                                                   VendorIdentifierSource vendorIdentifier) {
    auto presenter = std::make_shared<HomePresenter>(view, std::move(router), std::move(interactor),
                                                     std::move(vendorIdentifier));
    // The interactor keeps its output weakly, so replies reach this presenter only while the
    // returned pointer stays alive.
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

// An empty std::function falls back to the device's vendor identifier, so vendorIdentifier_ is
// always callable.
HomePresenter::HomePresenter(const std::shared_ptr<HomeViewProtocol>& view, std::shared_ptr<HomeRouterProtocol> router,
                             std::shared_ptr<HomeInteractorProtocol> interactor, VendorIdentifierSource vendorIdentifier)
    : view_(view),
      router_(std::move(router)),
      interactor_(std::move(interactor)),
      vendorIdentifier_(vendorIdentifier ? std::move(vendorIdentifier) : VendorIdentifierSource(deviceVendorIdentifier)) {}

// The value comes from the build settings header included above.
std::string HomePresenter::clientIdentifier() { return QUIL_CLIENT_ID_VALUE; }

void HomePresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initUI();
    // Without a vendor identifier the request cannot be formed: the placeholders stay.
    const std::optional<std::string> deviceId = vendorIdentifier_();
    if (!deviceId) {
        print("error");
        return;
    }
    interactor_->getServices(clientIdentifier(), *deviceId);
}

std::optional<int> HomePresenter::modulesCount() const {
    // None before any reply, and also after a reply that carried no modules.
    if (!modules_) return std::nullopt;
    return static_cast<int>(modules_->size());
}

std::optional<QUILModulesEnum> HomePresenter::moduleAt(int row) const {
    const QUILModulesEnum* module = elementAt(modules_, row);
    // An index without a module, or no list at all, gives none; configureCell and didItemSelected
    // then do nothing.
    return module ? std::optional(*module) : std::nullopt;
}

void HomePresenter::configureCell(HomeCellProtocol& cell, int at) {
    const std::optional<QUILModulesEnum> module = moduleAt(at);
    // A row without a module leaves the cell untouched, including any text it had before.
    if (!module) return;
    // Only the title is set; this presenter assigns no image.
    switch (*module) {
        case QUILModulesEnum::Services: cell.setServiceName("Our services"); break;
        case QUILModulesEnum::Cart: cell.setServiceName("Cart"); break;
        // Modules without a screen of their own: an empty title (a reused cell must not keep an
        // earlier row's).
        case QUILModulesEnum::FinancialProfile:
        case QUILModulesEnum::Favorite: cell.setServiceName(""); break;
    }
}

void HomePresenter::didItemSelected(int at) {
    const std::optional<QUILModulesEnum> module = moduleAt(at);
    if (!module) return;
    switch (*module) {
        // Only Services and Cart navigate; FinancialProfile and Favorite do nothing when tapped.
        case QUILModulesEnum::Services: router_->goToService(); break;
        case QUILModulesEnum::Cart: router_->goToCarts(); break;
        case QUILModulesEnum::FinancialProfile:
        case QUILModulesEnum::Favorite: break;
    }
}

void HomePresenter::services(Result<AuthenticationModel> result) {
    // A failure keeps any earlier list and leaves the screen as it is; only the console gets a
    // message.
    if (result.isFailure()) {
        print("error");
        return;
    }
    const AuthenticationModel& model = result.value();
    print("result ", model.debugDescription());
    // Replaces the list outright, so a reply without modules sets the count back to none.
    modules_ = model.data.modules;
    // The reload happens only if the screen still exists; the list is stored either way.
    if (auto view = view_.lock()) view->reload();
}

}  // namespace quil
