#pragma once

#include <string>

namespace quil {

// How the operations presenter fills a row: one call per finished text, and the favourite flag.
class AllOperationCellProtocol {
public:
    virtual ~AllOperationCellProtocol() = default;
    virtual void operationName(const std::string& with) = 0;
    virtual void categoryName(const std::string& with) = 0;
    virtual void rate(const std::string& with) = 0;
    virtual void price(const std::string& with) = 0;
    // The owner's picture path below the asset base URL.
    virtual void operationImage(const std::string& with) = 0;
    virtual void isFav(bool with) = 0;
};

}  // namespace quil
