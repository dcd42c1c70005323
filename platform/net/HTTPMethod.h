#pragma once

#include <string>

namespace quil_platform {

// DELETE_ carries an underscore: a plain DELETE clashes with a macro on some platforms.
enum class HTTPMethod { GET, POST, PUT, DELETE_, HEAD, PATCH };

// The method's name on the wire ("DELETE" for DELETE_).
std::string toString(HTTPMethod method);

}  // namespace quil_platform
