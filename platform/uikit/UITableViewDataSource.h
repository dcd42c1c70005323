#pragma once

#include "platform/uikit/IndexPath.h"

#include <memory>

namespace quil_platform {

class UITableView;
class UITableViewCell;

// What a table asks for its content, lazily, in its layout pass.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;

    virtual int numberOfSections(UITableView& tableView);
    virtual int numberOfRowsInSection(UITableView& tableView, int section) = 0;
    // The cell for a row inside the viewport; usually one the table dequeues. Must not be null.
    virtual std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) = 0;
};

inline int UITableViewDataSource::numberOfSections(UITableView&) { return 1; }

}  // namespace quil_platform
