#pragma once

#include "quil/ui/paging/ProviderListModule.h"

namespace quil {

// The records and module protocols of a vertical's home with strips, named once; the vertical's
// description (ProviderStripsDescription) derives from it and adds its texts and calls. The parts
// a home shares with a provider list keep the list's names (ProviderListModule).
template <typename CategoryRecord, typename ProviderRecord, typename PageRecord, typename ListOpening,
          typename ViewProtocol, typename RouterProtocol, typename InteractorProtocol, typename PresenterProtocolType,
          typename OutputProtocol, typename CategoryCellProtocol, typename ProviderCellProtocol>
struct ProviderStripsModule
    : ProviderListModule<ProviderRecord, PageRecord, ListOpening, ViewProtocol, RouterProtocol, InteractorProtocol,
                         PresenterProtocolType, OutputProtocol, ProviderCellProtocol> {
    using Category = CategoryRecord;
    using CategoryCell = CategoryCellProtocol;
    using ProviderCell = ProviderCellProtocol;
};

}  // namespace quil
