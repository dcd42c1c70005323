#pragma once

#include "demo/ScreenSnapshot.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace demo {

// Finds what `tap @NAME[:K]` names, by the names the screens' code uses rather than by a text on
// screen: the views bound to the outlet NAME by their layout file, and the controls whose touch
// action is the operation NAME. The screen's own views come first, in layout-file order, then
// those inside the visible cells, cell by cell in the printed order.
class NamedElementFinder {
public:
    struct Reference {
        std::string name;
        // 1 is the first match.
        int ordinal = 1;
    };

    // "@NAME" or "@NAME:K" (K from 1); nothing for any other text.
    static std::optional<Reference> parse(const std::string& argument);
    static std::vector<std::shared_ptr<UIView>> find(const UIView& screenView, const ScreenSnapshot& printed,
                                                     const std::string& name);

private:
    static bool isNamed(const UIView& view, const std::string& name);
    static void collect(const UIView& view, const std::string& name, bool skipLists,
                        std::vector<std::shared_ptr<UIView>>& found);
};

}  // namespace demo
