#pragma once

namespace quil {

// Makes the toolkit's view classes and designable properties known to layout files: the classes
// ViewDesignable, GradientView, GradientViewDesignable, ButtonDesignable, TextFieldDesignable,
// OLDTextFieldDesignable, DropDownTFDesignable, FormTextField, ContactUsCell and
// AlignedCollectionViewFlowLayout, and the keys "maxLength" (text fields) and "substituteFontName"
// (labels, text views, text fields). Call it before loading a layout file that names them; calling
// it again is harmless (and puts back runtime methods that a runtime restore removed).
class ToolkitClasses {
public:
    static void registerAll();
};

}  // namespace quil
