/*
 * Registers the toolkit's view classes with the layout loader and installs two runtime-level
 * handlers, all in one call. `ImageSlideshow`, `DLRadioButton` and `FormTextField` are platform
 * widgets registered alongside the toolkit's own classes.
 */
#include "quil/ui/ToolkitClasses.h"

#include "platform/widgets/DLRadioButton.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/ImageSlideshow.h"
#include "quil/ui/AlignedCollectionViewFlowLayout.h"
#include "quil/ui/ButtonDesignable.h"
#include "quil/ui/ContactUsCell.h"
#include "quil/ui/DropDownTFDesignable.h"
#include "quil/ui/FontSubstitution.h"
#include "quil/ui/GradientView.h"
#include "quil/ui/GradientViewDesignable.h"
#include "quil/ui/MaxLength.h"
#include "quil/ui/OLDTextFieldDesignable.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ViewDesignable.h"

namespace quil {

void ToolkitClasses::registerAll() {
    ViewDesignable::registerWithLoader();
    GradientView::registerWithLoader();
    GradientViewDesignable::registerWithLoader();
    ButtonDesignable::registerWithLoader();
    TextFieldDesignable::registerWithLoader();
    OLDTextFieldDesignable::registerWithLoader();
    DropDownTFDesignable::registerWithLoader();
    FormTextField::registerWithLoader();
    // Platform widget classes share the loader with the toolkit classes, so they are registered
    // from here too.
    ImageSlideshow::registerWithLoader();
    DLRadioButton::registerWithLoader();
    ContactUsCell::registerWithLoader();
    AlignedCollectionViewFlowLayout::registerWithLoader();
    // The last two calls register with the runtime rather than the layout loader.
    registerMaxLengthWithRuntime();
    FontSubstitution::registerWithRuntime();
}

}  // namespace quil
