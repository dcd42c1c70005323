# Writes OUTPUT: a C++ source whose NAMESPACE::FUNCTION() (by default quil::embeddedResourceFiles())
# returns every layouts/*.json below RESOURCES_DIR, keyed by its path relative to RESOURCES_DIR
# ("layouts/HomeVC.json"). Bytes are written as numbers, so any content (quotes, backslashes,
# non-ASCII text) survives unchanged.
if(NOT NAMESPACE)
  set(NAMESPACE quil)
endif()
if(NOT FUNCTION)
  set(FUNCTION embeddedResourceFiles)
endif()
file(GLOB files RELATIVE ${RESOURCES_DIR} ${RESOURCES_DIR}/layouts/*.json)
list(SORT files)

set(body "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
  file(READ ${RESOURCES_DIR}/${file} hex HEX)
  string(LENGTH "${hex}" hex_length)
  if(hex_length EQUAL 0)
    set(bytes "0")
    set(size 0)
  else()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # A line break every 16 bytes keeps the generated lines short.
    string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
    math(EXPR size "${hex_length} / 2")
  endif()
  string(APPEND body "const unsigned char file${index}[] = {\n    ${bytes}};\n")
  string(APPEND entries "        {\"${file}\", text(file${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE ${OUTPUT} "// Generated from ${RESOURCES_DIR}/layouts by EmbedResources.cmake: do not edit.
#include <cstddef>
#include <map>
#include <string>

namespace {
[[maybe_unused]] std::string text(const unsigned char* bytes, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), size);
}

${body}}  // namespace

namespace ${NAMESPACE} {
std::map<std::string, std::string> ${FUNCTION}() {
    return {
${entries}    };
}
}  // namespace ${NAMESPACE}
")
