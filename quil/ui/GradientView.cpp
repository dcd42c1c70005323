/*
 * Registers GradientView with the layout loader under its class name.
 */
#include "quil/ui/GradientView.h"

#include "platform/uikit/LayoutLoader.h"

namespace quil {

void GradientView::registerWithLoader() { LayoutLoader::registerClass<GradientView>("GradientView"); }

}  // namespace quil
