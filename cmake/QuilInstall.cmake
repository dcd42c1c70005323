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

# pkg-config: the libraries in link order, each before every library it links, worked out from the
# targets' own link interfaces; the prefix relative to the file's own folder, so the file is right
# wherever the package is installed (`cmake --install --prefix`, or moved as a whole).
function(quil_link_order libraries out_var)
  foreach(library IN LISTS libraries)
    get_target_property(linked ${library} LINK_LIBRARIES)
    string(REGEX REPLACE "\\$<BUILD_INTERFACE:([^>]+)>" "\\1" linked "${linked}")
    set(dependencies_of_${library} "")
    foreach(item IN LISTS linked)
      if(item IN_LIST libraries)
        list(APPEND dependencies_of_${library} ${item})
      endif()
    endforeach()
  endforeach()
  set(remaining ${libraries})
  set(order "")
  while(remaining)
    set(next "")
    foreach(candidate IN LISTS remaining)
      set(linked_by_remaining OFF)
      foreach(other IN LISTS remaining)
        if(candidate IN_LIST dependencies_of_${other})
          set(linked_by_remaining ON)
        endif()
      endforeach()
      if(NOT linked_by_remaining)
        set(next ${candidate})
        break()
      endif()
    endforeach()
    if(NOT next)
      message(FATAL_ERROR "The libraries ${remaining} link each other in a cycle")
    endif()
    list(APPEND order ${next})
    list(REMOVE_ITEM remaining ${next})
  endwhile()
  set(${out_var} ${order} PARENT_SCOPE)
endfunction()

quil_link_order("${quil_libraries}" quil_link_order)
list(TRANSFORM quil_link_order PREPEND " -l")
string(JOIN "" quil_pkgconfig_libs ${quil_link_order})
set(quil_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE ${quil_pkgconfig_dir})
  set(quil_pkgconfig_prefix ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH quil_prefix_from_pkgconfig /prefix/${quil_pkgconfig_dir} /prefix)
  string(REGEX REPLACE "/$" "" quil_prefix_from_pkgconfig "${quil_prefix_from_pkgconfig}")
  set(quil_pkgconfig_prefix "\${pcfiledir}/${quil_prefix_from_pkgconfig}")
endif()
foreach(kind IN ITEMS LIBDIR INCLUDEDIR)
  string(TOLOWER ${kind} name)
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${kind}})
    set(quil_pkgconfig_${name} ${CMAKE_INSTALL_${kind}})
  else()
    set(quil_pkgconfig_${name} "\${prefix}/${CMAKE_INSTALL_${kind}}")
  endif()
endforeach()
configure_file(cmake/quilframework.pc.in ${PROJECT_BINARY_DIR}/quilframework.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quilframework.pc DESTINATION ${quil_pkgconfig_dir})
