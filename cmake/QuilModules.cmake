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

# Developer and CI builds (scripts/build) compile each target's sources in batches: most of a small
# source's compile time goes to the standard headers it includes, which a batch parses once. The
# default also comes from the environment variable of that name, so that commands written for a
# reader (CI's run of docs/EMBEDDING.md) build as the CI build before them did.
set(quil_unity_default OFF)
if(DEFINED ENV{QUIL_UNITY_BUILD})
  set(quil_unity_default $ENV{QUIL_UNITY_BUILD})
endif()
option(QUIL_UNITY_BUILD "Compile each target's sources in batches of QUIL_UNITY_BATCH_SIZE" ${quil_unity_default})
set(QUIL_UNITY_BATCH_SIZE 8 CACHE STRING "Sources in one batch of QUIL_UNITY_BUILD")
# g++ warns of a class with a member of an anonymous-namespace type when it is defined outside the
# main file, to catch such classes in headers; a batch includes sources, where that is no risk.
if(QUIL_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND QUIL_WARNINGS -Wno-subobject-linkage)
endif()

# quil_batched_sources(<out-var> <sources...>): the sources as they are, or, with QUIL_UNITY_BUILD,
# generated files that each include a batch of them by their path from the source root. Those
# files read the same in every checkout, so a compiler cache shared by checkouts still hits (CMake's
# own unity build writes absolute paths). Sources of one batch share a translation unit, so the
# names in their anonymous namespaces must differ.
function(quil_batched_sources out_var)
  set(sources ${ARGN})
  if(NOT QUIL_UNITY_BUILD)
    set(${out_var} ${sources} PARENT_SCOPE)
    return()
  endif()
  list(SORT sources)
  list(LENGTH sources count)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(batches "")
  set(first 0)
  while(first LESS count)
    math(EXPR batch_index "${first} / ${QUIL_UNITY_BATCH_SIZE}")
    set(content "// Generated: one batch of the sources of ${folder}/.\n")
    foreach(offset RANGE 1 ${QUIL_UNITY_BATCH_SIZE})
      math(EXPR index "${first} + ${offset} - 1")
      if(index GREATER_EQUAL count)
        break()
      endif()
      list(GET sources ${index} source)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
      string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/batch-${batch_index}.cpp)
    file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
    list(APPEND batches ${batch})
    math(EXPR first "${first} + ${QUIL_UNITY_BATCH_SIZE}")
  endwhile()
  set(${out_var} ${batches} PARENT_SCOPE)
endfunction()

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
  quil_batched_sources(sources ${sources})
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
  quil_batched_sources(sources ${sources})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${QUIL_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
