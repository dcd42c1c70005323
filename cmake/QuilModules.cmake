# Helpers that keep every folder's CMakeLists.txt a few lines long.

include(GNUInstallDirs)

set(QUIL_WARNINGS -Wall -Wextra -Wpedantic)
if(QUIL_WARNINGS_AS_ERRORS)
  list(APPEND QUIL_WARNINGS -Werror)
endif()
# g++ 12 reports a false -Wrestrict inside libstdc++ for `"text" + std::string` at -O2 and above
# (GCC bug 105329); it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QUIL_WARNINGS -Wno-restrict)
endif()

if(QUIL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Installed shared libraries find the siblings they link in their own folder, wherever the prefix.
if(APPLE)
  set(quil_sibling_rpath @loader_path)
else()
  set(quil_sibling_rpath $ORIGIN)
endif()

# quil_add_library(<target> [DEPS <targets...>] [PRIVATE_DEPS <targets...>]): every .cpp below the
# calling folder as a library of the installed package (static unless BUILD_SHARED_LIBS), also
# known as QuilFrameWork::<target>. Private dependencies are needed only while building it.
function(quil_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} ${sources})
  add_library(QuilFrameWork::${target} ALIAS ${target})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/quilframework>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE ${QUIL_WARNINGS})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
                                             VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                             INSTALL_RPATH ${quil_sibling_rpath})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  foreach(dependency IN LISTS ARG_PRIVATE_DEPS)
    target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:${dependency}>)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUIL_LIBRARY_TARGETS ${target})
endfunction()

# quil_add_tests(<target> [DEPS <targets...>]): one test executable of every .cpp below the calling
# folder, registered with CTest test by test.
function(quil_add_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${QUIL_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
