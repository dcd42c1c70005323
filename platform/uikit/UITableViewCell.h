#pragma once

#include "platform/uikit/NibOwner.h"
#include "platform/uikit/UIView.h"

#include <memory>
#include <string>

namespace quil_platform {

enum class UITableViewCellSelectionStyle { none, blue, gray, defaultStyle };

// A row of a table. Cells loaded from a layout file are their own owners: the outlets of their
// subviews bind to the cell. A reused cell keeps its state (texts, images, user interaction);
// `prepareForReuse` only clears the selection and highlight.
class UITableViewCell : public UIView, public NibOwner {
public:
    UITableViewCell();
    explicit UITableViewCell(std::string reuseIdentifier);
    explicit UITableViewCell(CGRect frame);

    std::string className() const override { return "UITableViewCell"; }
    std::string ownerClassName() const override { return className(); }
    std::shared_ptr<NibOwner> sharedOwner() override;

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Set by the table on a cell it makes for an identifier.
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
    UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(UITableViewCellSelectionStyle style) { selectionStyle_ = style; }

    // Called by the table before it hands out this cell again for another row.
    virtual void prepareForReuse();

    // Keys: "reuseIdentifier", "selectionStyle" ("none", "blue", "gray", "default").
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

    static void registerWithLoader();

private:
    std::string reuseIdentifier_;
    UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyle::defaultStyle;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace quil_platform
