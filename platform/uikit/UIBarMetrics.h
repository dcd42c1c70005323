#pragma once

// The bar sizes that per-state images of bars and segmented controls are kept for.
enum class UIBarMetrics { default_, compact, defaultPrompt, compactPrompt };
