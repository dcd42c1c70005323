#pragma once

#include "platform/uikit/UIBarMetrics.h"
#include "platform/uikit/UIControl.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quil_platform {

class UIFont;
class UIImage;

// A row of segments, at most one selected.
class UISegmentedControl : public UIControl {
public:
    static constexpr int noSegment = -1;

    // The look of the segments' titles in one state.
    struct TextAttributes {
        std::optional<UIColor> foregroundColor;
        std::shared_ptr<UIFont> font;
    };

    UISegmentedControl() = default;
    explicit UISegmentedControl(CGRect frame) : UIControl(frame) {}
    explicit UISegmentedControl(const std::vector<std::string>& titles);

    std::string className() const override { return "UISegmentedControl"; }

    int numberOfSegments() const { return static_cast<int>(titles_.size()); }
    // `index` is clamped to 0...numberOfSegments. A selection at or after it moves along.
    void insertSegment(const std::string& title, int index);
    void removeSegment(int index);
    void removeAllSegments();
    // nullopt for an index without a segment.
    std::optional<std::string> titleForSegment(int index) const;
    // Ignored for an index without a segment.
    void setTitle(const std::string& title, int forSegmentAt);

    int selectedSegmentIndex() const { return selectedIndex_; }
    // `noSegment` clears; an index without a segment is ignored. Sends nothing.
    void setSelectedSegmentIndex(int index);

    void setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state, UIBarMetrics metrics);
    std::shared_ptr<UIImage> backgroundImage(UIControlState state, UIBarMetrics metrics) const;
    void setDividerImage(std::shared_ptr<UIImage> image, UIControlState leftSegmentState,
                         UIControlState rightSegmentState, UIBarMetrics metrics);
    std::shared_ptr<UIImage> dividerImage(UIControlState leftSegmentState, UIControlState rightSegmentState,
                                          UIBarMetrics metrics) const;
    void setTitleTextAttributes(std::optional<TextAttributes> attributes, UIControlState state);
    std::optional<TextAttributes> titleTextAttributes(UIControlState state) const;

    // A person taps segment `index`: it becomes selected and valueChanged is sent. Tapping the
    // selected segment or outside the segments does nothing.
    void simulateSegmentChange(int index);

    // Keys: "segments" (the titles, comma separated; replaces every segment),
    // "selectedSegmentIndex"; UIControl's keys; others through the runtime (see UIKitRuntime).
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    bool hasSegment(int index) const { return index >= 0 && index < numberOfSegments(); }

    std::vector<std::string> titles_;
    int selectedIndex_ = noSegment;
    std::map<std::pair<UIControlState, UIBarMetrics>, std::shared_ptr<UIImage>> backgroundImages_;
    std::map<std::tuple<UIControlState, UIControlState, UIBarMetrics>, std::shared_ptr<UIImage>> dividerImages_;
    std::map<UIControlState, TextAttributes> titleAttributes_;
};

}  // namespace quil_platform
