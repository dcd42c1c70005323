#pragma once

// Everything a host calls to embed the library, in one header: its settings, the entry screen,
// the window and navigation controller it is shown in, the main run loop, and the screens a host
// opens itself (the operations list, the medical search results with the client that reads their
// list and the bundle their layout comes from; see docs/EMBEDDING.md). The screens' own headers
// stay where they are.

#include "quil/Version.h"

#include "quil/core/APICLient.h"
#include "quil/core/APIConstants.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/L102Localizer.h"
#include "quil/home/home/HomeVC.h"
#include "quil/medical/operations/AllOperationVC.h"
#include "quil/medical/providers/CatMedicalProviderModel.h"
#include "quil/medical/search/SearchMedicalProviderVC.h"
#include "quil/ui/ImageShowing.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HTTPSession.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
