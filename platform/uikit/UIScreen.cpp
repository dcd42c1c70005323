/*
 * Holds the one process-wide screen, created on the first call to main().
 */
#include "platform/uikit/UIScreen.h"

namespace quil_platform {

UIScreen& UIScreen::main() {
    static UIScreen screen;
    return screen;
}

}  // namespace quil_platform
