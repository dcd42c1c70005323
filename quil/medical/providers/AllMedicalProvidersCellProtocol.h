#pragma once

#include <string>

namespace quil {

// How the medical list presenter fills a row: one call per finished text.
class AllMedicalProvidersCellProtocol {
public:
    virtual ~AllMedicalProvidersCellProtocol() = default;
    virtual void doctorName(const std::string& with) = 0;
    virtual void categoryName(const std::string& with) = 0;
    virtual void setRate(const std::string& with) = 0;
    // The picture path and the named image shown when it cannot be loaded.
    virtual void setImage(const std::string& image, const std::string& with) = 0;
    virtual void setPrice(const std::string& with) = 0;
};

}  // namespace quil
