# What `cmake --install` puts where, and the Debian package CPack builds
# from it (`cmake --build build --target package`). Nothing installed is
# read from the build tree at run time: the fonts are inside the programs,
# and the help window looks for the guide beside the installed programs.
include(GNUInstallDirs)

set(SHOWRITE_APP_ID org.showrite.showrite)
set(SHOWRITE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/showrite)
# The store pages show the screenshot from the web; the same picture is in
# the guide (images/form-sxga.png).
set(SHOWRITE_SCREENSHOT_URL "https://showrite.example/screenshots/form-sxga.png"
    CACHE STRING "Where the published screenshot of the form is (the metainfo file names it)")

# showrite-cli starts showrite-cli-draw from its own folder, so both stay in bin.
install(TARGETS showrite showrite-cli showrite-cli-draw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages: the version filled in, compressed as Debian wants them.
find_program(SHOWRITE_GZIP gzip REQUIRED)
set(SHOWRITE_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(SHOWRITE_MAN_PAGES)
foreach(page showrite.1 showrite-cli.1 showrite-cli-draw.1)
  if(page STREQUAL "showrite-cli-draw.1")
    file(WRITE ${SHOWRITE_PACKAGING_DIR}/man/${page} ".so man1/showrite-cli.1\n")
  else()
    configure_file(${CMAKE_SOURCE_DIR}/man/${page} ${SHOWRITE_PACKAGING_DIR}/man/${page} @ONLY)
  endif()
  add_custom_command(OUTPUT ${SHOWRITE_PACKAGING_DIR}/man/${page}.gz
    COMMAND ${SHOWRITE_GZIP} -9nc ${SHOWRITE_PACKAGING_DIR}/man/${page} > ${SHOWRITE_PACKAGING_DIR}/man/${page}.gz
    DEPENDS ${SHOWRITE_PACKAGING_DIR}/man/${page} VERBATIM)
  list(APPEND SHOWRITE_MAN_PAGES ${SHOWRITE_PACKAGING_DIR}/man/${page}.gz)
endforeach()
install(FILES ${SHOWRITE_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The icon: the drawing and the sizes desktops ask for, rendered from it.
find_program(SHOWRITE_RSVG rsvg-convert REQUIRED)
set(SHOWRITE_ICON_SVG ${CMAKE_SOURCE_DIR}/data/icons/showrite.svg)
set(SHOWRITE_ICONS)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png ${SHOWRITE_PACKAGING_DIR}/icons/${size}/${SHOWRITE_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SHOWRITE_PACKAGING_DIR}/icons/${size}
    COMMAND ${SHOWRITE_RSVG} -w ${size} -h ${size} ${SHOWRITE_ICON_SVG} -o ${png}
    DEPENDS ${SHOWRITE_ICON_SVG} VERBATIM)
  list(APPEND SHOWRITE_ICONS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${SHOWRITE_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SHOWRITE_APP_ID}.svg)

# Desktop entry, show file type, AppStream metainfo.
configure_file(${CMAKE_SOURCE_DIR}/data/${SHOWRITE_APP_ID}.metainfo.xml.in
               ${SHOWRITE_PACKAGING_DIR}/${SHOWRITE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/data/${SHOWRITE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${SHOWRITE_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${SHOWRITE_APP_ID}.xml)
install(FILES ${SHOWRITE_PACKAGING_DIR}/${SHOWRITE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's own documents: copyright and changelog.
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${SHOWRITE_PACKAGING_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${SHOWRITE_PACKAGING_DIR}/changelog.gz
  COMMAND ${SHOWRITE_GZIP} -9nc ${SHOWRITE_PACKAGING_DIR}/changelog > ${SHOWRITE_PACKAGING_DIR}/changelog.gz
  DEPENDS ${SHOWRITE_PACKAGING_DIR}/changelog VERBATIM)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${SHOWRITE_PACKAGING_DIR}/changelog.gz
        DESTINATION ${SHOWRITE_DOC_DIR})

add_custom_target(showrite_packaging_files ALL
  DEPENDS ${SHOWRITE_MAN_PAGES} ${SHOWRITE_ICONS} ${SHOWRITE_PACKAGING_DIR}/changelog.gz)

# The user guide, when its target has been built (the package target's
# callers build `guide` first; ./test does).
install(DIRECTORY ${CMAKE_BINARY_DIR}/guide/html/ DESTINATION ${SHOWRITE_DOC_DIR}/guide OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME showrite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Showrite")
set(CPACK_PACKAGE_CONTACT "Showrite developers <showrite@showrite.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "entry clerk's program for a cat show")
# The synopsis is the summary above; this is the extended description.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The clerk keys each paper entry form on a replica of it on the screen;\n"
  "Showrite checks the entry against the show rules, keeps the show in one\n"
  "checked file with rotating backups, confirms entries by letter and\n"
  "e-mail, prints the catalogs, benching, check-in and funds reports, and\n"
  "writes the association export.\n"
  "showrite-cli prints, checks and exports the same files from a shell.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
include(CPack)
