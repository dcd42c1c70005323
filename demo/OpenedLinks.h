#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace demo {

// The links the library handed to the system since the last look, as the lines the demo prints
// ("open tel://0100"): headless, opening a link only records it.
class OpenedLinks {
public:
    // The lines of the links opened since the previous call.
    std::vector<std::string> takeNewLines();

private:
    std::size_t seen_ = 0;
};

}  // namespace demo
