#pragma once

namespace quil {

// The records and module protocols of a vertical's provider list, named once; the vertical's
// description (ProviderListDescription) derives from it and adds its texts and calls.
template <typename ProviderRecord, typename PageRecord, typename ListOpening, typename ViewProtocol,
          typename RouterProtocol, typename InteractorProtocol, typename PresenterProtocolType, typename OutputProtocol,
          typename RowCellProtocol>
struct ProviderListModule {
    using Provider = ProviderRecord;
    using Model = PageRecord;
    using ListArguments = ListOpening;
    using View = ViewProtocol;
    using Router = RouterProtocol;
    using Interactor = InteractorProtocol;
    using PresenterProtocol = PresenterProtocolType;
    using Output = OutputProtocol;
    using RowCell = RowCellProtocol;
};

}  // namespace quil
