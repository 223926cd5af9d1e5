# The core as one static library a layer, built from cmake/layers.txt, so
# that the build itself holds the layers:
#
# - each layer's files compile against an include tree of their own
#   (build/layer_includes/NAME/) that holds only what the layer may include:
#   its own folder, the layers below it, the bottom files and the exceptions
#   that layers.txt allows; an include against the direction finds no file;
# - each library links only the libraries of the layers it uses.
#
# showrite_core stays the name the programs, tests and tools link: all of
# the core, with the source root to include from.
#
# In:  SHOWRITE_CORE_DIRS (the core's folders), showrite_warnings.
# Out: showrite_bottom, showrite_<layer> for each folder, showrite_core.

set(_rules ${CMAKE_SOURCE_DIR}/cmake/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_rules})
file(STRINGS ${_rules} _lines)
set(_layers)
set(_bottom)
set(_allow)
foreach(_line IN LISTS _lines)
  string(REGEX REPLACE "#.*" "" _line "${_line}")
  string(STRIP "${_line}" _line)
  if(_line STREQUAL "")
    continue()
  endif()
  separate_arguments(_words UNIX_COMMAND "${_line}")
  list(POP_FRONT _words _kind)
  if(_kind STREQUAL "bottom")
    list(APPEND _bottom ${_words})
  elseif(_kind STREQUAL "layer")
    list(POP_FRONT _words _name)
    if(_name IN_LIST SHOWRITE_CORE_DIRS)
      list(APPEND _layers ${_name})
      list(REMOVE_ITEM _words bottom)
      set(_uses_${_name} ${_words})
    endif()
  elseif(_kind STREQUAL "allow")
    list(GET _words 0 _from)
    list(GET _words 1 _to)
    list(APPEND _allow "${_from}|${_to}")
  endif()
endforeach()
foreach(_dir IN LISTS SHOWRITE_CORE_DIRS)
  if(NOT _dir IN_LIST _layers)
    message(FATAL_ERROR "cmake/layers.txt has no layer for the core folder ${_dir}")
  endif()
endforeach()

# A file of the source tree into an include tree, as a link.
function(_showrite_link_into tree path)
  get_filename_component(_folder ${tree}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${_folder})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${tree}/${path} SYMBOLIC)
endfunction()

set(_trees ${CMAKE_BINARY_DIR}/layer_includes)
file(REMOVE_RECURSE ${_trees})

# The bottom: a few files every layer may include, which include only each
# other.
set(_bottom_sources)
foreach(_stem IN LISTS _bottom)
  _showrite_link_into(${_trees}/bottom ${_stem}.h)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${_stem}.cpp)
    list(APPEND _bottom_sources ${CMAKE_SOURCE_DIR}/${_stem}.cpp)
  endif()
endforeach()
add_library(showrite_bottom STATIC ${_bottom_sources})
target_include_directories(showrite_bottom PRIVATE ${_trees}/bottom)
target_compile_definitions(showrite_bottom PUBLIC SHOWRITE_VERSION="${PROJECT_VERSION}")
target_link_libraries(showrite_bottom PUBLIC showrite_warnings)

# Layers come bottom first in layers.txt, so what a layer uses has its
# reach already.
foreach(_name IN LISTS _layers)
  set(_reach_${_name} ${_name})
  foreach(_used IN LISTS _uses_${_name})
    if(NOT DEFINED _reach_${_used})
      message(FATAL_ERROR "cmake/layers.txt: ${_name} uses ${_used}, which is no layer of the core above it")
    endif()
    list(APPEND _reach_${_name} ${_reach_${_used}})
  endforeach()
  list(REMOVE_DUPLICATES _reach_${_name})

  set(_tree ${_trees}/${_name})
  file(MAKE_DIRECTORY ${_tree})
  foreach(_reached IN LISTS _reach_${_name})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${_reached} ${_tree}/${_reached} SYMBOLIC)
  endforeach()
  foreach(_stem IN LISTS _bottom)
    string(REGEX REPLACE "/.*" "" _folder ${_stem})
    if(NOT _folder IN_LIST _reach_${_name})
      _showrite_link_into(${_tree} ${_stem}.h)
    endif()
  endforeach()
  set(_links)
  foreach(_exception IN LISTS _allow)
    string(REPLACE "|" ";" _pair "${_exception}")
    list(GET _pair 0 _from)
    list(GET _pair 1 _to)
    string(REGEX REPLACE "/.*" "" _from_folder ${_from})
    string(REGEX REPLACE "/.*" "" _to_folder ${_to})
    if(_from_folder STREQUAL _name AND NOT _to_folder IN_LIST _reach_${_name})
      _showrite_link_into(${_tree} ${_to})
      list(APPEND _links showrite_${_to_folder})
    endif()
  endforeach()

  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${_name}/*.cpp)
  list(REMOVE_ITEM _sources ${_bottom_sources})
  add_library(showrite_${_name} STATIC ${_sources})
  target_include_directories(showrite_${_name} PRIVATE ${_tree})
  list(TRANSFORM _uses_${_name} PREPEND showrite_ OUTPUT_VARIABLE _used_libraries)
  target_link_libraries(showrite_${_name} PUBLIC showrite_bottom ${_used_libraries} ${_links})
  set(SHOWRITE_LAYER_REACH_${_name} ${_reach_${_name}})
endforeach()

# The mail client's TLS.
find_package(OpenSSL REQUIRED)
target_link_libraries(showrite_mail PUBLIC OpenSSL::SSL OpenSSL::Crypto)

add_library(showrite_core INTERFACE)
target_include_directories(showrite_core INTERFACE ${CMAKE_SOURCE_DIR})
list(TRANSFORM _layers PREPEND showrite_ OUTPUT_VARIABLE SHOWRITE_LAYER_LIBRARIES)
target_link_libraries(showrite_core INTERFACE ${SHOWRITE_LAYER_LIBRARIES})
