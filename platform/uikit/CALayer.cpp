/*
 * Maintains the layer tree: parents own their sublayers through shared pointers while each child
 * points back through a weak pointer, and insertion detaches a layer from any former parent before
 * placing it.
 */
#include "platform/uikit/CALayer.h"

#include <algorithm>

namespace quil_platform {

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) {
    insertSublayer(layer, sublayers_.size());
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    // A layer cannot hold an ancestor of its own: the tree would own itself and never be freed.
    for (auto ancestor = superlayer(); ancestor; ancestor = ancestor->superlayer())
        if (ancestor == layer) return;
    layer->removeFromSuperlayer();
    // Clamped after the removal above, which may shrink this list: with [a, b, c], inserting a at
    // 3 removes a, giving [b, c], then appends at 2.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), layer);
    layer->superlayer_ = weak_from_this();
}

void CALayer::removeFromSuperlayer() {
    // The locked parent stays alive while its list is edited.
    auto parent = superlayer_.lock();
    superlayer_.reset();
    if (!parent) return;
    auto& siblings = parent->sublayers_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [this](const auto& l) { return l.get() == this; }),
                   siblings.end());
}

}  // namespace quil_platform
