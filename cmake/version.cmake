# The version that --version prints: the one project() version, and the
# commit the programs were built from when the sources are a git checkout.
# The header is rewritten at every build but only touched when its text
# changes, so a new commit recompiles the two mains and nothing else.
set(SHOWRITE_BUILD_INFO_DIR ${CMAKE_BINARY_DIR}/generated)
add_custom_target(showrite_build_info
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
          -DOUTPUT=${SHOWRITE_BUILD_INFO_DIR}/showrite_build_info.h -P ${CMAKE_SOURCE_DIR}/cmake/write_build_info.cmake
  BYPRODUCTS ${SHOWRITE_BUILD_INFO_DIR}/showrite_build_info.h
  VERBATIM)
foreach(program showrite showrite-cli showrite-cli-draw)
  add_dependencies(${program} showrite_build_info)
  target_include_directories(${program} PRIVATE ${SHOWRITE_BUILD_INFO_DIR})
endforeach()
