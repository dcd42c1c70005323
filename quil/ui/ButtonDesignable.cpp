/*
 * Registers `ButtonDesignable` with the layout loader, so layout files can name it.
 */
#include "quil/ui/ButtonDesignable.h"

#include "platform/uikit/LayoutLoader.h"

namespace quil {

void ButtonDesignable::registerWithLoader() { LayoutLoader::registerClass<ButtonDesignable>("ButtonDesignable"); }

}  // namespace quil
