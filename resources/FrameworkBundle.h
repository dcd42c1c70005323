#pragma once

#include <memory>

namespace quil_platform {
class Bundle;
}  // namespace quil_platform

namespace quil {

// The library's own bundle ("QuilFrameWork"): the layout files of its screens and cells, compiled
// in, under "layouts/<Name>.json". The same object on every call. It names the platform's bundle
// directly: the resources sit below the library's code and know nothing of it.
std::shared_ptr<quil_platform::Bundle> frameworkBundle();

}  // namespace quil
