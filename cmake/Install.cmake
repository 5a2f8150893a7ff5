# What cmake --install places beside bin/rvt (app/ installs the program, tools/appicon its
# icons): the desktop entry, the metainfo, the manual page, the udev rule and the help pages.

# The desktop entry's and the metainfo's file name, and the window's desktop file name.
set(RVT_APP_ID "org.rvt.rvt")

install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/rvt.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${RVT_APP_ID}.desktop)

configure_file(${PROJECT_SOURCE_DIR}/res/desktop/rvt.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/install/${RVT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/install/${RVT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages go compressed, as man-db reads them and Debian ships them.
configure_file(${PROJECT_SOURCE_DIR}/res/man/rvt.1.in ${PROJECT_BINARY_DIR}/install/rvt.1 @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/install/rvt.1.gz
  COMMAND gzip -9 -n -f -k ${PROJECT_BINARY_DIR}/install/rvt.1
  DEPENDS ${PROJECT_BINARY_DIR}/install/rvt.1
  VERBATIM)
add_custom_target(rvt_manual_page ALL DEPENDS ${PROJECT_BINARY_DIR}/install/rvt.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/install/rvt.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# udev reads lib/udev/rules.d under /usr and /usr/local, so the rule works from either prefix.
install(FILES ${PROJECT_SOURCE_DIR}/res/udev/70-rvt-box.rules DESTINATION lib/udev/rules.d)

# The workbench's welcome page finds them here when they are not beside the program: the
# program is told the way from its own folder to them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/web DESTINATION ${CMAKE_INSTALL_DATADIR}/rvt)
file(RELATIVE_PATH RVT_HELP_PAGES_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/rvt)

# The program carries glyphs drawn from these fonts; their notices go with it.
install(FILES ${PROJECT_SOURCE_DIR}/res/fonts/LICENSES.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
