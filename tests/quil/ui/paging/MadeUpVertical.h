#pragma once

// Pieces of a vertical that exists only in the tests of the shared home and list presenters.

#include "quil/core/enums/FromPage.h"
#include "quil/ui/paging/PagedListView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil::made_up {

// How a made-up list is opened: the fields the shared presenters set, and a filter choice.
struct ListArguments {
    std::optional<std::int64_t> catId;
    std::optional<std::string> catName;
    FromPage from = FromPage::ViewAll;
    std::optional<std::string> searchText;
    std::optional<std::int64_t> soilID;
};

struct TextCell {
    std::string text;
};

// Records the paging calls a presenter makes on its screen, in order.
class JournalView : public PagedListView {
public:
    void success() override { calls.push_back("success"); }
    void noData() override { calls.push_back("noData"); }
    void loadMoreSpinner() override { calls.push_back("spinner"); }
    void loadmoreHideSpinner() override { calls.push_back("hideSpinner"); }
    void insertNewRows(const std::vector<IndexPath>& at) override {
        calls.push_back("insert " + std::to_string(at.size()));
    }
    std::vector<std::string> calls;
};

}  // namespace quil::made_up
