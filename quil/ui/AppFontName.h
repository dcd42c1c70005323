#pragma once

#include <string>

namespace quil {

// The application's font names. `italic` names the semi-bold face.
struct AppFontName {
    AppFontName() = delete;

    static inline const std::string regular = "Cairo-Regular";
    static inline const std::string bold = "Cairo-Bold";
    static inline const std::string italic = "Cairo-SemiBold";
};

}  // namespace quil
