#pragma once

namespace quil_platform {

// The platform's own view classes that layout files may name. The shared registry adds them once,
// on its first use, before anything else registers. Each class appears in PlatformViewClasses.cpp
// with one line: its own `registerWithLoader()`, or `LayoutLoader::registerClass<T>("Name")`.
class PlatformViewClasses {
public:
    static void registerAll();
};

}  // namespace quil_platform
