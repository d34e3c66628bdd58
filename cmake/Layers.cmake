# megainit_layer(NAME [LOWER_LAYER...] [EXCLUDE REGEX]): a static library megainit_NAME
# from the sources of the folder NAME/.
#
# Sources include headers by their path from the project root ("core/Format.h"). So
# that a layer can only include its own headers and those of the layers it links, each
# layer gets an include root of its own in the build tree holding a single link,
# NAME -> the source folder; a layer sees the include roots of the layers it links and
# no other. Linking is private: a layer that uses core says so itself.
function(megainit_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "EXCLUDE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${LAYER_EXCLUDE}")
  endif()
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
  add_library(megainit_${name} STATIC ${sources})
  target_include_directories(megainit_${name} PUBLIC $<BUILD_INTERFACE:${root}>)
  target_link_libraries(megainit_${name} PRIVATE megainit_flags)
  foreach(lower IN LISTS LAYER_UNPARSED_ARGUMENTS)
    target_link_libraries(megainit_${name} PRIVATE megainit_${lower})
  endforeach()
endfunction()
