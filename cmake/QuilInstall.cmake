# Install rules: the libraries, their public headers and the package files a host finds them by,
# `find_package(QuilFrameWork)` (CMake) or `pkg-config quilframework`. The layout files need no
# rule: they are compiled into quil_resources.

include(CMakePackageConfigHelpers)

set(quil_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QuilFrameWork)
get_property(quil_libraries GLOBAL PROPERTY QUIL_LIBRARY_TARGETS)

set_target_properties(QuilFrameWork PROPERTIES EXPORT_NAME QuilFrameWork)
install(TARGETS ${quil_libraries} QuilFrameWork EXPORT QuilFrameWorkTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY platform quil resources DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quilframework
        FILES_MATCHING PATTERN "*.h")
install(FILES ${PROJECT_BINARY_DIR}/include/quil/Version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quilframework/quil)

install(EXPORT QuilFrameWorkTargets NAMESPACE QuilFrameWork:: DESTINATION ${quil_config_dir})
configure_package_config_file(cmake/QuilFrameWorkConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/QuilFrameWorkConfig.cmake
                              INSTALL_DESTINATION ${quil_config_dir})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuilFrameWorkConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuilFrameWorkConfig.cmake
              ${PROJECT_BINARY_DIR}/QuilFrameWorkConfigVersion.cmake
        DESTINATION ${quil_config_dir})

# pkg-config: the libraries in link order, dependents first.
set(quil_pkgconfig_libs "")
foreach(library IN ITEMS quil_home quil_instalments quil_car quil_wedding quil_finishing quil_medical
                         quil_wedding_packages quil_finishing_packages quil_ui
                         quil_core quil_platform_widgets quil_resources quil_platform_uikit quil_platform_net
                         quil_platform_foundation quil_platform_runtime)
  string(APPEND quil_pkgconfig_libs " -l${library}")
endforeach()
configure_file(cmake/quilframework.pc.in ${PROJECT_BINARY_DIR}/quilframework.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quilframework.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
