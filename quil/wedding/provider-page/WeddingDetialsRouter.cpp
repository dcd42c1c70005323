/*
 * Holds the wedding provider page weakly and hands out a strong reference on request, or null once
 * the page is gone.
 */
#include "quil/wedding/provider-page/WeddingDetialsRouter.h"

#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

namespace quil {

// Kept weak because the page owns its module through `presenter`.
WeddingDetialsRouter::WeddingDetialsRouter(
    const std::shared_ptr<WeddingDetialsViewController>& weddingDetialsViewController)
    : weddingDetialsViewController_(weddingDetialsViewController) {}

std::shared_ptr<WeddingDetialsViewController> WeddingDetialsRouter::weddingDetialsViewController() const {
    return weddingDetialsViewController_.lock();
}

}  // namespace quil
