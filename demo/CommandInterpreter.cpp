/*
 * Turns each line of text into an action on the demo host's visible screen. execute trims the line
 * and skips blank lines and '#' comments. It treats the first word as the command and finds it in
 * handlers(), while quit and exit end the session. Numbers and texts refer to screen_, the
 * snapshot taken by the last showScreen, so commands act on what was last printed. After a
 * successful command that changes the screen, execute prints any opened links and then the screen,
 * or a single line when nothing changed. lastCommandLines_ keeps what that command said, for
 * expect.
 */
#include "demo/CommandInterpreter.h"

#include "demo/DemoConsole.h"
#include "demo/DemoHost.h"
#include "demo/DemoOptions.h"
#include "demo/HostOpenedScreens.h"
#include "demo/IndirectTaps.h"
#include "demo/SuggestionTaps.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/TextUtilities.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewCell.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIWindow.h"
#include "platform/widgets/ImageSlideshow.h"
#include "platform/widgets/Loaf.h"
#include "platform/widgets/LoafView.h"
#include "platform/widgets/ReadMoreTextView.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <vector>

namespace demo {

using namespace quil_platform;

namespace {

using Outcome = CommandInterpreter::Outcome;

// The second field is false in both helpers; only quit and exit in execute ask to stop.
Outcome failure(std::string message) { return Outcome{false, false, std::move(message)}; }
Outcome success(std::string note = "") { return Outcome{true, false, std::move(note)}; }

// Trims spaces, tabs, CR and LF from both ends: "  tap 3\r\n" becomes "tap 3". A line that is all
// blanks gives "".
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Accepts only 1 to 6 ASCII digits, so stoi stays within int (at most 999999). Input such as "-1",
// "+2", "1.5", "" or "1234567" gives nullopt.
std::optional<int> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(text);
}

// Walks up from the cell's superview and returns the nearest ancestor of type List, or null when
// there is none.
template <typename List>
std::shared_ptr<List> enclosingList(const UIView& cell) {
    for (auto view = cell.superview(); view; view = view->superview())
        if (auto list = std::dynamic_pointer_cast<List>(view)) return list;
    return nullptr;
}

// A tap on a view inside a row or item that takes no tap itself selects the row or item, as on the
// device; false when `view` lies in no cell of a list.
bool selectEnclosingCell(const UIView& view) {
    // The walk starts at the superview, so the tapped view itself never counts as the cell. The
    // first row or item found decides the result, even when it does not select.
    for (auto cell = view.superview(); cell; cell = cell->superview()) {
        if (auto item = std::dynamic_pointer_cast<UICollectionViewCell>(cell)) {
            auto collection = enclosingList<UICollectionView>(*item);
            // A cell that its list cannot map to an index path is not selected.
            auto path = collection ? collection->indexPathForCell(*item) : std::nullopt;
            return path && collection->simulateSelectItem(*path);
        }
        if (auto row = std::dynamic_pointer_cast<UITableViewCell>(cell)) {
            auto table = enclosingList<UITableView>(*row);
            auto path = table ? table->indexPathForCell(*row) : std::nullopt;
            return path && table->simulateSelectRow(*path);
        }
    }
    return false;
}

void findScrollViews(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIScrollView>>& found) {
    // A hidden view hides its whole subtree, so scroll views inside it are never found. The walk
    // is depth first with the parent before its children, which puts the outermost view first.
    if (view->isHidden()) return;
    if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(view)) found.push_back(scrollView);
    const auto children = view->subviews();
    for (const auto& child : children) findScrollViews(child, found);
}

// The shown scroll views of the visible screen, outermost first; nothing when no screen is loaded.
std::optional<std::vector<std::shared_ptr<UIScrollView>>> scrollViewsOnScreen(const DemoHost& host) {
    auto screen = host.visibleScreen();
    if (!screen || !screen->isViewLoaded()) return std::nullopt;
    std::vector<std::shared_ptr<UIScrollView>> found;
    findScrollViews(screen->view(), found);
    return found;
}

// Prefers the scroll view's own refresh control. Otherwise it takes a UIRefreshControl added as a
// direct subview; deeper descendants are not searched.
std::shared_ptr<UIRefreshControl> refreshControlOf(const UIScrollView& scrollView) {
    if (auto control = scrollView.refreshControl()) return control;
    for (const auto& subview : scrollView.subviews())
        if (auto control = std::dynamic_pointer_cast<UIRefreshControl>(subview)) return control;
    return nullptr;
}

// The separator goes only between parts: {"a", "b"} with "; " gives "a; b".
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

// Commands that act on the screen; the others (help, expect, quit) leave it as printed.
bool changesScreen(const std::string& command) { return command != "help" && command != "expect"; }

// Views that are no controls but take a tap: a slideshow (its tap recognisers), a toast (it
// goes away) and a cut text's "Read more" / "Read less" link. False for any other view.
bool tapWidget(UIView& view) {
    // A ReadMoreTextView counts only while it shows its link. Without one, it falls through the
    // other checks and yields false.
    if (auto* text = dynamic_cast<ReadMoreTextView*>(&view); text && text->shownLink()) {
        text->simulateTapOnLink();
        return true;
    }
    if (auto* slideshow = dynamic_cast<ImageSlideshow*>(&view)) {
        slideshow->simulateTap();
        return true;
    }
    if (auto* toast = dynamic_cast<LoafView*>(&view)) {
        toast->simulateTap();
        return true;
    }
    return false;
}

}  // namespace

// Only a reference to the host is kept, so the host must outlive the interpreter.
CommandInterpreter::CommandInterpreter(DemoHost& host) : host_(host) {}

const std::map<std::string, CommandInterpreter::Handler>& CommandInterpreter::handlers() {
    // The table is built once and shared by every interpreter. quit and exit are not in it because
    // execute handles them before the lookup.
    static const std::map<std::string, Handler> table{
        {"tap", &CommandInterpreter::tap},
        {"type", &CommandInterpreter::type},
        {"clear", &CommandInterpreter::clear},
        {"return", &CommandInterpreter::pressReturn},
        {"segment", &CommandInterpreter::segment},
        {"pull", &CommandInterpreter::pull},
        {"scroll", &CommandInterpreter::scroll},
        {"back", &CommandInterpreter::back},
        {"lang", &CommandInterpreter::language},
        {"wait", &CommandInterpreter::wait},
        {"expect", &CommandInterpreter::expect},
        {"open", &CommandInterpreter::open},
        {"help",
         [](CommandInterpreter&, const std::string&) {
             const std::string usage = DemoOptions::usage();
             // Prints the usage text from its "commands:" section on, one console line at a time.
             std::istringstream lines(usage.substr(usage.find("commands:")));
             for (std::string line; std::getline(lines, line);) DemoConsole::show(line);
             return success();
         }},
    };
    return table;
}

void CommandInterpreter::showScreen(const std::optional<std::vector<std::string>>& unlessSameAs) {
    // When settle reports false, work is still in flight and the screen is printed anyway.
    if (!host_.settle()) DemoConsole::show("quil-demo: requests or images still in flight; showing the screen as it is");
    auto screen = host_.visibleScreen();
    // With no screen or no window the snapshot is reset to an empty one, so element numbers from
    // the previous screen no longer resolve.
    if (!screen || !host_.window()) {
        screen_ = ScreenSnapshot{};
        screen_.screenName = "(no screen)";
    } else {
        screen_ = printer_.capture(*screen, *host_.window());
    }
    const auto lines = screen_.lines();
    // screen_ has already been replaced at this point. Only the printing is cut down, to the
    // single nothingChanged line.
    if (unlessSameAs && lines == *unlessSameAs) return DemoConsole::show(nothingChanged);
    for (const auto& line : lines) DemoConsole::show(line);
}

CommandInterpreter::Outcome CommandInterpreter::execute(const std::string& line) {
    const std::string command = trimmed(line);
    if (command.empty() || command.front() == '#') return success();
    const auto blank = command.find_first_of(" \t");
    const std::string name = command.substr(0, blank);
    // The argument is everything after the first blank, trimmed: "tap   Save " gives name "tap"
    // and argument "Save".
    const std::string argument = blank == std::string::npos ? "" : trimmed(command.substr(blank));
    if (name == "quit" || name == "exit") return Outcome{true, true, ""};
    auto handler = handlers().find(name);
    if (handler == handlers().end()) return failure("unknown command \"" + name + "\" (try help)");
    // These are the lines of the last printed snapshot, compared afterwards to tell whether the
    // command changed anything.
    const auto linesBefore = screen_.lines();
    // A toast shows until the next command, as it would time out while a person reads it.
    const auto earlierToasts = Loaf::shownToasts();
    // Cleared before the handler runs, so the list holds only what this command says. help and
    // expect keep the previous command's lines, so several expects can check them in a row.
    if (changesScreen(name)) lastCommandLines_.clear();
    Outcome outcome = handler->second(*this, argument);
    if (changesScreen(name))
        for (const auto& toast : earlierToasts) toast->dismiss();
    if (outcome.succeeded && changesScreen(name)) {
        // A command that leaves the screen as it was says so in one line, so a reader stays in
        // step; after a link it opened, the screen is shown again beside the link.
        const bool openedLinks = printOpenedLinks();
        // After links were printed, nullopt forces the whole screen to be printed rather than the
        // one-line note.
        showScreen(openedLinks ? std::nullopt : std::optional(linesBefore));
    }
    return outcome;
}

CommandInterpreter::Outcome CommandInterpreter::tap(const std::string& argument) {
    if (argument.empty()) return failure("tap what? give a number or a text");
    // An argument beginning with '@' names an outlet or action. A whole number picks an element by
    // its number, and anything else is matched against element texts.
    if (argument.front() == '@') return tapNamed(argument);
    if (auto number = wholeNumber(argument)) {
        if (const auto* element = screen_.element(*number)) return tapElement(*element);
        return failure("there is no element " + argument + " on the screen" + numberHint(argument));
    }
    const auto found = screen_.elementsShowing(argument);
    if (found.empty()) return failure("nothing on the screen shows \"" + argument + "\"" + segmentHint(argument));
    // A single matching element is tapped. With several matches, the message depends on whether
    // the first one shows exactly the text or only contains it.
    if (found.size() == 1) return tapElement(*found.front());
    if (ScreenSnapshot::showsExactly(*found.front(), argument))
        return failure("several elements show \"" + argument + "\" (" + listed(found) + "): tap one by its number");
    return failure("\"" + argument + "\" is part of several elements (" + listed(found) +
                   "): tap one by its number or its whole text");
}

std::string CommandInterpreter::listed(const std::vector<const ScreenElement*>& elements) const {
    std::vector<std::string> lines;
    // Each element is listed by its number and description, for example "3. <description>", joined
    // with "; ".
    for (const auto* each : elements) lines.push_back(std::to_string(screen_.numberOf(*each)) + ". " + describe(*each));
    return joined(lines, "; ");
}

std::string CommandInterpreter::numberHint(const std::string& digits) const {
    // Because a text of digits is read as a number, this hint points at elements that show those
    // digits as text.
    const auto found = screen_.elementsShowing(digits);
    if (found.empty()) return "";
    return "; a text of digits is taken as a number: tap what shows \"" + digits + "\" by its number (" +
           listed(found) + ")";
}

std::string CommandInterpreter::segmentHint(const std::string& text) const {
    // Matches ASCII case-insensitively against segment titles and reports the first match as a
    // 1-based segment number.
    const std::string wanted = TextUtilities::asciiLowercased(text);
    for (const auto& element : screen_.elements) {
        auto control = std::dynamic_pointer_cast<UISegmentedControl>(element.view.lock());
        if (element.kind != ScreenElement::Kind::segments || !control) continue;
        for (int i = 0; i < control->numberOfSegments(); ++i)
            if (TextUtilities::asciiLowercased(control->titleForSegment(i).value_or("")) == wanted)
                return "; it is a segment: choose it with segment " + std::to_string(i + 1);
    }
    return "";
}

CommandInterpreter::Outcome CommandInterpreter::tapElement(const ScreenElement& element) {
    const std::string name = describe(element);
    // A tap that closes an open drop-down is spent on that, as on a device, and reaches nothing
    // else.
    if (host_.window() && closeDropDownOutside(element.view.lock(), *host_.window())) return success();
    // A back element with no bar item goes through the same path as the back command.
    if (element.kind == ScreenElement::Kind::back && element.barItem.expired()) return back("");
    if (auto item = element.barItem.lock()) {
        // Bar items are handled before the view, since a bar element may have no live view.
        if (!item->isEnabled()) return failure(name + " is disabled");
        item->simulateTap();
        return success();
    }
    auto view = element.view.lock();
    if (!view) return failure(name + " is gone; look at the screen again");
    // An element still loading refuses the tap before any widget or list gets it.
    if (element.loading) return failure(name + " is still loading and takes no touches");
    // Drop-down entries, tappable widgets and suggestions come before the tap by kind, because
    // their views may also be plain rows or labels.
    if (pickInDropDown(view)) return success();
    if (tapWidget(*view)) return success();
    if (auto screen = host_.visibleScreen(); screen && pickSuggestion(view, screen->viewIfLoaded())) return success();
    switch (element.kind) {
        case ScreenElement::Kind::row: {
            auto table = enclosingList<UITableView>(*view);
            if (!table || !table->simulateSelectRow(element.indexPath)) return failure(name + " does not react");
            return success();
        }
        case ScreenElement::Kind::item: {
            auto collection = enclosingList<UICollectionView>(*view);
            if (!collection || !collection->simulateSelectItem(element.indexPath))
                return failure(name + " does not react");
            return success();
        }
        case ScreenElement::Kind::button: {
            auto button = std::dynamic_pointer_cast<UIButton>(view);
            // A button must be both enabled and able to receive input; either failing reports that
            // it does not react.
            if (!button || !button->isEnabled() || !button->canReceiveInput()) return failure(name + " does not react");
            button->simulateTap();
            return success();
        }
        case ScreenElement::Kind::field: {
            auto field = std::dynamic_pointer_cast<UITextField>(view);
            // When coveringButton finds a button over the field, that button is tapped instead of
            // the field being edited.
            if (auto cover = field ? coveringButton(*field) : nullptr) {
                cover->simulateTap();
                return success();
            }
            if (field) field->simulateBeginEditing();
            // Focus is checked after the edit begins; a field that did not become first responder
            // refused it.
            if (!field || !field->isFirstResponder()) return failure(name + " does not take the focus");
            return success();
        }
        // A tap on the whole control cannot say which segment is meant, so the segment command is
        // required.
        case ScreenElement::Kind::segments: return failure("choose a segment with: segment N");
        default: return failure(name + " cannot be tapped");
    }
}

CommandInterpreter::Outcome CommandInterpreter::tapNamed(const std::string& argument) {
    const auto reference = NamedElementFinder::parse(argument);
    // parse returns nothing for a malformed reference, so this message shows the accepted forms.
    if (!reference) return failure("tap @NAME or tap @NAME:K, with an outlet or action name and K from 1");
    auto screen = host_.visibleScreen();
    if (!screen || !screen->isViewLoaded()) return failure("there is no screen");
    const auto found = NamedElementFinder::find(*screen->view(), screen_, reference->name);
    if (found.empty()) return failure("nothing on the screen is named @" + reference->name);
    if (reference->ordinal > static_cast<int>(found.size()))
        return failure("only " + std::to_string(found.size()) + " views are named @" + reference->name);
    // Ordinals count from 1: "@title:2" picks found[1].
    const auto& view = found[static_cast<std::size_t>(reference->ordinal) - 1];
    if (host_.window() && closeDropDownOutside(view, *host_.window())) return success();
    return tapView(*view, argument);
}

CommandInterpreter::Outcome CommandInterpreter::tapView(UIView& view, const std::string& name) {
    // The view comes from the live tree, not the snapshot, so its ability to take touches is
    // checked here.
    if (!view.canReceiveInput()) return failure(name + " is hidden or takes no touches");
    if (tapWidget(view)) return success();
    if (auto* field = dynamic_cast<UITextField*>(&view)) {
        field->simulateBeginEditing();
        if (!field->isFirstResponder()) return failure(name + " does not take the focus");
        return success();
    }
    if (auto* button = dynamic_cast<UIButton*>(&view)) {
        if (!button->isEnabled()) return failure(name + " is disabled");
        button->simulateTap();
        return success();
    }
    // A view that takes no tap itself falls back to selecting the row or item it sits in.
    if (selectEnclosingCell(view)) return success();
    return failure(name + " is a " + view.className() + ", which cannot be tapped");
}

std::shared_ptr<UITextField> CommandInterpreter::focusedOrFirstField() const {
    std::shared_ptr<UITextField> target;
    for (const auto& element : screen_.elements) {
        if (element.kind != ScreenElement::Kind::field) continue;
        auto field = std::dynamic_pointer_cast<UITextField>(element.view.lock());
        if (!field) continue;
        // A focused field wins at once. Otherwise the first field in snapshot order is used, and
        // null means the screen has none.
        if (field->isFirstResponder()) return field;
        if (!target) target = field;
    }
    return target;
}

// type, clear and return share this choice of field and the same check that it accepts input.
CommandInterpreter::Outcome CommandInterpreter::withField(const std::function<void(UITextField&)>& act) {
    auto target = focusedOrFirstField();
    if (!target) return failure("there is no text field on the screen");
    if (!target->isEnabled() || !target->canReceiveInput()) return failure("the text field takes no input");
    act(*target);
    return success();
}

CommandInterpreter::Outcome CommandInterpreter::type(const std::string& argument) {
    std::vector<std::string> refused;
    auto outcome = withField([&argument, &refused](UITextField& field) {
        // One keystroke at a time, so that each one the field refuses is named.
        for (const auto& character : TextUtilities::graphemes(argument)) {
            const std::string before = field.text();
            field.simulateTyping(character);
            // A keystroke that leaves the text unchanged is named as refused.
            if (field.text() == before) refused.push_back("\"" + character + "\"");
            // Typing stops once the field loses focus, so the remaining characters are not sent to
            // a field that is not editing.
            if (!field.isFirstResponder()) break;
        }
    });
    // Said through say, so a following expect can match the message.
    if (!refused.empty()) say("(the field refused " + joined(refused, ", ") + ")");
    return outcome;
}

CommandInterpreter::Outcome CommandInterpreter::clear(const std::string& argument) {
    if (!argument.empty()) return failure("clear takes no argument");
    std::string kept;
    auto outcome = withField([&kept](UITextField& field) {
        // Erased as a person does, one backspace at a time, so the screen checks every edit.
        for (auto left = TextUtilities::graphemes(field.text()).size(); left > 0 && field.hasText(); --left) {
            const std::string before = field.text();
            field.simulateDeleteBackward();
            // Stops early when a backspace changes nothing or editing ends, and reports what is
            // left.
            if (field.text() == before || !field.isFirstResponder()) break;
        }
        kept = field.text();
    });
    if (!kept.empty()) say("(the field refused to be cleared: it keeps \"" + kept + "\")");
    return outcome;
}

CommandInterpreter::Outcome CommandInterpreter::pressReturn(const std::string& argument) {
    if (!argument.empty()) return failure("return takes no argument");
    return withField([](UITextField& field) { field.simulateReturnKey(); });
}

CommandInterpreter::Outcome CommandInterpreter::segment(const std::string& argument) {
    const auto number = wholeNumber(argument);
    if (!number) return failure("segment takes the segment's number (1 is the first)");
    // Only the first segmented control in snapshot order is used, even when the screen has
    // several.
    for (const auto& element : screen_.elements) {
        if (element.kind != ScreenElement::Kind::segments) continue;
        auto control = std::dynamic_pointer_cast<UISegmentedControl>(element.view.lock());
        if (!control) return failure("the segmented control is gone; look at the screen again");
        // The number is 1-based: "segment 2" selects index 1, and 0 or any number past the last
        // segment fails.
        if (*number < 1 || *number > control->numberOfSegments())
            return failure("segment " + argument + " does not exist");
        if (!control->isEnabled() || !control->canReceiveInput()) return failure("the segmented control does not react");
        control->simulateSegmentChange(*number - 1);
        return success();
    }
    return failure("there is no segmented control on the screen");
}

CommandInterpreter::Outcome CommandInterpreter::pull(const std::string& argument) {
    if (!argument.empty()) return failure("pull takes no argument");
    const auto scrollViews = scrollViewsOnScreen(host_);
    if (!scrollViews) return failure("there is no screen");
    // Outermost first: the first scroll view that has a refresh control is pulled, and the search
    // stops there whatever the result.
    for (const auto& scrollView : *scrollViews) {
        auto control = refreshControlOf(*scrollView);
        if (!control) continue;
        scrollView->simulatePullToRefresh();
        // The pull counts only if the control is refreshing afterwards.
        if (!control->isRefreshing()) return failure("the list cannot be pulled");
        return success();
    }
    return failure("nothing on the screen can be pulled to refresh");
}

CommandInterpreter::Outcome CommandInterpreter::scroll(const std::string& argument) {
    if (!argument.empty() && argument != "up") return failure("scroll takes no argument, or up");
    const auto scrollViews = scrollViewsOnScreen(host_);
    if (!scrollViews) return failure("there is no screen");
    // Picks the scroll view with the largest frame area; with equal areas, max_element keeps the
    // first.
    auto largest = std::max_element(scrollViews->begin(), scrollViews->end(), [](const auto& a, const auto& b) {
        return a->frame().width() * a->frame().height() < b->frame().width() * b->frame().height();
    });
    // No scroll views gives end(), so the command fails.
    if (largest == scrollViews->end()) return failure("nothing on the screen scrolls");
    auto& scrollView = **largest;
    const CGPoint before = scrollView.contentOffset();
    const bool up = argument == "up";
    // One step is a whole viewport height, negative when scrolling up.
    const CGFloat step = up ? -scrollView.bounds().height() : scrollView.bounds().height();
    if (!scrollView.simulateScroll(CGPoint{before.x, before.y + step})) return failure("the list does not scroll");
    // When the offset did not move, the view is already at its edge. The command still succeeds
    // and notes which edge it is at.
    if (scrollView.contentOffset().y == before.y) return success(up ? "already at the top" : "already at the bottom");
    return success();
}

CommandInterpreter::Outcome CommandInterpreter::back(const std::string& argument) {
    if (!argument.empty()) return failure("back takes no argument");
    auto navigation = host_.navigationController();
    if (!navigation) return failure("there is no navigation controller");
    // The steps go in this order: close an open drop-down, dismiss a presented screen, tap the top
    // screen's left bar item, and only then pop.
    if (host_.window() && closeDropDownOutside(nullptr, *host_.window())) return success();
    if (auto presented = navigation->presentedViewController()) {
        presented->dismiss(true);
        return success();
    }
    auto top = navigation->topViewController();
    if (top) {
        if (const auto& item = top->navigationItem()->leftBarButtonItem()) {
            // A custom left item replaces popping, so a disabled one blocks back.
            if (!item->isEnabled()) return failure("the back button is disabled");
            item->simulateTap();
            return success();
        }
    }
    // Popping needs at least two screens on the stack.
    if (navigation->viewControllers().size() < 2) return failure("this is the first screen: there is no way back");
    navigation->popViewController(true);
    return success();
}

CommandInterpreter::Outcome CommandInterpreter::language(const std::string& argument) {
    if (argument.empty()) return failure("lang takes a language code: lang en or lang ar");
    // The code is checked against the supported list before the host's language is changed.
    if (!DemoOptions::isSupportedLanguage(argument))
        return failure("lang " + argument + ": not a supported language (supported: " +
                       DemoOptions::supportedLanguages() + ")");
    host_.setLanguage(argument);
    return success();
}

CommandInterpreter::Outcome CommandInterpreter::wait(const std::string& argument) {
    const auto duration = DemoOptions::parseSeconds(argument);
    // The message states the range that parseSeconds accepts.
    if (!duration) return failure("wait takes a number of seconds between 0 and 3600");
    // runFor runs the host for the parsed duration.
    host_.runFor(*duration);
    return success();
}

// Pushes a screen that only a host opens, as a host does.
CommandInterpreter::Outcome CommandInterpreter::open(const std::string& argument) {
    std::string error;
    // A new opener is made for each call; on failure it fills in the error reported here.
    if (!HostOpenedScreens(host_).open(argument, error)) return failure(error);
    return success();
}

CommandInterpreter::Outcome CommandInterpreter::expect(const std::string& argument) {
    if (argument.empty()) return failure("expect what? give a text");
    // The check is a substring match: "Sav" passes when "Saved" is on the last printed screen or
    // in a line said by the last screen-changing command.
    const bool said = std::any_of(lastCommandLines_.begin(), lastCommandLines_.end(),
                                  [&](const std::string& line) { return line.find(argument) != std::string::npos; });
    if (!screen_.shows(argument) && !said) return failure("\"" + argument + "\" is not on the screen");
    return success();
}

void CommandInterpreter::say(std::string line) {
    // Printing and keeping the line together is what lets expect find messages that are not on the
    // screen.
    DemoConsole::show(line);
    lastCommandLines_.push_back(std::move(line));
}

bool CommandInterpreter::printOpenedLinks() {
    const auto opened = openedLinks_.takeNewLines();
    for (const auto& line : opened) say(line);
    // True when any link line was said, which makes execute print the whole screen after the
    // links.
    return !opened.empty();
}

}  // namespace demo
