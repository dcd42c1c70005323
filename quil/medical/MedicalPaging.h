#pragma once

#include "quil/ui/paging/PagingState.h"

namespace quil {

// The paging rule of the medical lists: PagingState, where a further page that adds nothing still
// reaches the screen, as an empty insertion.
class MedicalPaging : public PagingState {
public:
    MedicalPaging() { insertsEmptyPages = true; }
};

}  // namespace quil
