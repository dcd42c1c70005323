#pragma once

#include <memory>

class Bundle;

namespace quil {

// The library's own bundle ("QuilFrameWork"): the layout files of its screens and cells, compiled
// in, under "layouts/<Name>.json". The same object on every call.
std::shared_ptr<Bundle> frameworkBundle();

}  // namespace quil
