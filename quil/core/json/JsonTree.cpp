/*
 * Supplies the single shared null value that out-of-range array reads point into.
 */
#include "quil/core/json/JsonTree.h"

namespace quil {

const JsonTree& JsonTree::nullTree() {
    static const JsonTree tree = [] {
        JsonTree single;
        single.values.emplace_back();
        return single;
    }();
    return tree;
}

}  // namespace quil
