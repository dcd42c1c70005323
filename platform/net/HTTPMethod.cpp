/*
 * Maps each HTTPMethod to its name on the wire; a value outside the enumeration falls past the
 * switch and yields "GET".
 */
#include "platform/net/HTTPMethod.h"

namespace quil_platform {

std::string toString(HTTPMethod method) {
    switch (method) {
        case HTTPMethod::GET: return "GET";
        case HTTPMethod::POST: return "POST";
        case HTTPMethod::PUT: return "PUT";
        case HTTPMethod::DELETE_: return "DELETE";
        case HTTPMethod::HEAD: return "HEAD";
        case HTTPMethod::PATCH: return "PATCH";
    }
    return "GET";
}

}  // namespace quil_platform
