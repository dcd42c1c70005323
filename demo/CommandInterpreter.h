#pragma once

#include "demo/NamedElementFinder.h"
#include "demo/OpenedLinks.h"
#include "demo/ScreenPrinter.h"
#include "demo/ScreenSnapshot.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {
class UITextField;
}  // namespace quil_platform

namespace demo {

using namespace quil_platform;

class DemoHost;

// Reads one command line and acts as a person on the screen the demo printed last (see
// DemoOptions::usage for the commands). After a command that acts, the loop settles and the
// screen is printed again.
class CommandInterpreter {
public:
    struct Outcome {
        bool succeeded = true;
        bool quit = false;
        // Why the step failed, or a note about it.
        std::string message;
    };

    explicit CommandInterpreter(DemoHost& host);

    // The one line printed in place of a screen that a command left as it was.
    static constexpr const char* nothingChanged = "(nothing changed)";

    // Settles the loop and prints the visible screen; the printed screen is what `tap N` and
    // `expect` refer to. When it prints as `unlessSameAs`, only the line nothingChanged.
    void showScreen(const std::optional<std::vector<std::string>>& unlessSameAs = std::nullopt);
    Outcome execute(const std::string& line);
    const ScreenSnapshot& lastScreen() const { return screen_; }

private:
    using Handler = std::function<Outcome(CommandInterpreter&, const std::string& argument)>;
    static const std::map<std::string, Handler>& handlers();

    Outcome tap(const std::string& argument);
    // `tap @NAME[:K]`: by outlet or action name, see NamedElementFinder.
    Outcome tapNamed(const std::string& argument);
    static Outcome tapView(UIView& view, const std::string& name);
    Outcome tapElement(const ScreenElement& element);
    // "N. [kind] text" of each, joined by "; ".
    std::string listed(const std::vector<const ScreenElement*>& elements) const;
    // How to tap what shows `digits`, which `tap` takes for a number; empty when nothing shows them.
    std::string numberHint(const std::string& digits) const;
    // How to choose the segment titled `text`, which takes no tap; empty when no segment is.
    std::string segmentHint(const std::string& text) const;
    // The text field being edited, else the first one on the printed screen.
    std::shared_ptr<UITextField> focusedOrFirstField() const;
    // Acts on that field as a person typing would; fails when there is none or it takes no input.
    Outcome withField(const std::function<void(UITextField&)>& act);
    // Types one keystroke at a time and says which ones the field refused.
    Outcome type(const std::string& argument);
    // Empties the field with backspaces; says what is left when the field refuses one.
    Outcome clear(const std::string& argument);
    Outcome pressReturn(const std::string& argument);
    Outcome segment(const std::string& argument);
    Outcome pull(const std::string& argument);
    Outcome scroll(const std::string& argument);
    Outcome back(const std::string& argument);
    Outcome language(const std::string& argument);
    Outcome wait(const std::string& argument);
    Outcome expect(const std::string& argument);
    Outcome open(const std::string& argument);
    // Prints a line of the command's own before the screen; `expect` finds it too.
    void say(std::string line);
    // Says the links the command opened; false when it opened none.
    bool printOpenedLinks();

    DemoHost& host_;
    ScreenPrinter printer_;
    ScreenSnapshot screen_;
    OpenedLinks openedLinks_;
    // What the last command that acts said before its screen: the links it opened, what a field refused.
    std::vector<std::string> lastCommandLines_;
};

}  // namespace demo
