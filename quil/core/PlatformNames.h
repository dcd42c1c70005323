#pragma once

// The platform stand-in lives in a namespace of its own, so that a host's own `URL` or `UUID` never
// collides with it. The library's code names the stand-in's types without qualification, and a
// host may write `quil::URL` too; where the library declares a name of its own (`NetworkError`),
// that one wins over the stand-in's.
namespace quil_platform {}

namespace quil {
using namespace quil_platform;
}  // namespace quil
