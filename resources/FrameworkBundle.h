#pragma once

#include <memory>

#include "quil/core/PlatformNames.h"

namespace quil_platform {
class Bundle;
}  // namespace quil_platform

namespace quil {

// The library's own bundle ("QuilFrameWork"): the layout files of its screens and cells, compiled
// in, under "layouts/<Name>.json". The same object on every call.
std::shared_ptr<Bundle> frameworkBundle();

}  // namespace quil
