#pragma once

#include <string>

namespace quil {

// A package category cell as the presenter fills it: each setter takes one ready-made text.
class PackageDetialsCellProtocol {
public:
    virtual ~PackageDetialsCellProtocol() = default;
    virtual void setTitle(const std::string& with) = 0;
    virtual void setDetails(const std::string& with) = 0;
};

}  // namespace quil
