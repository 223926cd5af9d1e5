# The faces the program draws with, embedded so that character widths are
# the same on every machine whatever fonts it has installed.
set(SHOWRITE_FONT_FILES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
  /usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf
  /usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf
  /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf)
set(SHOWRITE_FONT_ENTRIES "")
foreach(font IN LISTS SHOWRITE_FONT_FILES)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Font ${font} is missing: install fonts-dejavu-core and fonts-liberation (./test does)")
  endif()
  get_filename_component(font_name ${font} NAME)
  string(APPEND SHOWRITE_FONT_ENTRIES "    <file alias=\"${font_name}\">${font}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fonts.qrc CONTENT
"<RCC>\n  <qresource prefix=\"/fonts\">\n${SHOWRITE_FONT_ENTRIES}  </qresource>\n</RCC>\n")
set(SHOWRITE_FONTS_QRC ${CMAKE_BINARY_DIR}/fonts.qrc)
