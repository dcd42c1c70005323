/*
 * The provider row binds its five outlets by name and starts as a placeholder when it is loaded
 * from its layout. It fills its labels either from the presenter's finished texts or from a whole
 * CatMedicalProvider record. Each label write locks the weak outlet and skips a view that is gone.
 */
#include "quil/medical/providers/AllMedicalCell.h"

#include "quil/core/NumberText.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/medical/MonthlyPrice.h"
#include "quil/medical/providers/AllMedicalProvidersPresenter.h"
#include "quil/ui/ImageShowing.h"
#include "quil/ui/PlaceholderCell.h"

#include "platform/uikit/LayoutLoader.h"

#include <mutex>

namespace quil {

AllMedicalCell::AllMedicalCell() {
    declareOutlet("docImg", docImg);
    declareOutlet("docName", docName);
    declareOutlet("catName", catName);
    declareOutlet("price", price);
    declareOutlet("rate", rate);
}

void AllMedicalCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] { LayoutLoader::registerClass<AllMedicalCell>("AllMedicalCell"); });
}

void AllMedicalCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    // The skeleton goes on as soon as the layout is loaded; hideSkeletonView later removes it
    // through hidePlaceholder.
    showPlaceholder(*this);
}

void AllMedicalCell::hideSkeletonView() { hidePlaceholder(*this); }

void AllMedicalCell::configureCell(const CatMedicalProvider& CatMedicalObj) {
    // A missing image becomes an empty path, and the presenter picks the fallback picture from the
    // record's type.
    setImage(CatMedicalObj.image.value_or(""), AllMedicalProvidersPresenter::avatarFor(CatMedicalObj.type));
    const std::string amount = MonthlyPrice::amount(CatMedicalObj.startFrom);
    // For an amount A, English gives " A " followed by the unit; any other language gives A
    // directly followed by the unit.
    if (L102Language::currentAppleLanguage() == "en") {
        setPrice(" " + amount + " " + localized("egp/Month"));
    } else {
        setPrice(amount + localized("egp/Month"));
    }
    show(docName, CatMedicalObj.name);
    show(catName, CatMedicalObj.providerType);
    // A missing rating is shown as 1, in plainDecimal's form.
    setRate(NumberText::plainDecimal(CatMedicalObj.rate.value_or(1.0)));
}

void AllMedicalCell::show(const std::weak_ptr<UILabel>& label, std::optional<std::string> text) {
    // The optional text is moved into the label.
    if (auto shown = label.lock()) shown->setText(std::move(text));
}

void AllMedicalCell::doctorName(const std::string& with) { show(docName, with); }

void AllMedicalCell::categoryName(const std::string& with) { show(catName, with); }

void AllMedicalCell::setRate(const std::string& with) { show(rate, with); }

void AllMedicalCell::setImage(const std::string& image, const std::string& with) {
    if (auto view = docImg.lock()) ImageShowing().showImage(image, view, with);
}

void AllMedicalCell::setPrice(const std::string& with) { show(price, with); }

}  // namespace quil
