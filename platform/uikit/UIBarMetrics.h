#pragma once

namespace quil_platform {

// The bar sizes that per-state images of bars and segmented controls are kept for.
enum class UIBarMetrics { default_, compact, defaultPrompt, compactPrompt };

}  // namespace quil_platform
