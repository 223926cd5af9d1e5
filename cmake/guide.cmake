# `cmake --build build --target guide`: the user guide with pictures the
# program makes of itself, into build/guide/html (installed under
# share/doc/showrite/guide). Not part of the default build: it runs the
# programs and takes a few seconds.
find_program(SHOWRITE_RST2HTML rst2html5)
set(SHOWRITE_GUIDE_DIR ${CMAKE_BINARY_DIR}/guide/html)
set(guide_programs showrite-cli showrite-cli-draw make_demo)
set(guide_test_ui "")
if(TARGET test_ui)
  list(APPEND guide_programs test_ui)
  set(guide_test_ui $<TARGET_FILE:test_ui>)
endif()
add_custom_target(guide
  COMMAND ${CMAKE_SOURCE_DIR}/docs/make_guide.sh ${CMAKE_BINARY_DIR} ${SHOWRITE_GUIDE_DIR} ${guide_test_ui}
  DEPENDS ${guide_programs}
  COMMENT "The user guide, with its pictures made by the program"
  VERBATIM)
