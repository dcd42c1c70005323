#pragma once

#include <string>

namespace quil {

// A cart row as the presenter fills it: each setter takes one ready-made text.
class CartCellProtocol {
public:
    virtual ~CartCellProtocol() = default;
    virtual void setTitle(const std::string& with) = 0;
    virtual void setSubTitle(const std::string& with) = 0;
    virtual void setPrice(const std::string& with) = 0;
    virtual void showImage(const std::string& with) = 0;
};

}  // namespace quil
