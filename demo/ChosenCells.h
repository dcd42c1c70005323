#pragma once

namespace quil_platform {
class UIView;
}  // namespace quil_platform

namespace demo {

// Which rows and items show themselves as the chosen one. The library's choice lists (a services
// tab's packages, the instalment plans) mark the chosen cell by its look alone, the colours of its
// panel, as a person sees it. A row or item a person tapped to go on stays selected for the
// platform, but looks no different, so that is not read as a choice.
class ChosenCells {
public:
    static bool isChosen(const quil_platform::UIView& cell);
};

}  // namespace demo
