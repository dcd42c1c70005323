# Helpers that keep every folder's CMakeLists.txt a few lines long.

set(QUIL_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# g++ 12 reports a false -Wrestrict inside libstdc++ for `"text" + std::string` at -O2 and above
# (GCC bug 105329); it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QUIL_WARNINGS -Wno-restrict)
endif()

if(QUIL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The sources of `sources_var` that lie outside every subfolder holding a CMakeLists.txt of its
# own: such a subfolder is a library of its own (records that several subsystems share).
function(quil_drop_nested_library_sources sources_var)
  file(GLOB_RECURSE nested_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(kept)
  foreach(source IN LISTS ${sources_var})
    set(nested FALSE)
    foreach(nested_list IN LISTS nested_lists)
      get_filename_component(nested_dir ${nested_list} DIRECTORY)
      string(FIND "${source}" "${nested_dir}/" at)
      if(at EQUAL 0)
        set(nested TRUE)
      endif()
    endforeach()
    if(NOT nested)
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(${sources_var} ${kept} PARENT_SCOPE)
endfunction()

# quil_add_library(<target> [DEPS <targets...>]): every .cpp below the calling folder, except those
# of a subfolder with its own CMakeLists.txt.
function(quil_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  quil_drop_nested_library_sources(sources)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${QUIL_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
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
