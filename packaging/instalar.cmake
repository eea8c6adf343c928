# SPDX-License-Identifier: GPL-3.0-or-later
# Installation, for one user or for the whole system (the Debian package):
#   cmake -S . -B build -DCMAKE_INSTALL_PREFIX=$HOME/.local && cmake --build build && cmake --install build
# The program lives in <libdir>/zevizovozi/, where a per-user install keeps
# its data file and temporary copy beside it; <bindir>/festin is a link to it.
# Every installed file is made in the build tree and installed with
# install(), so install_manifest.txt lists them all and "uninstall" removes
# exactly those.
include(GNUInstallDirs)

set(ZEVIZOVOZI_DIR_PROGRAMA ${CMAKE_INSTALL_LIBDIR}/zevizovozi)   # festin-contactos goes there too
set(GENERADOS ${CMAKE_CURRENT_BINARY_DIR}/instalar)
set(FUENTES ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

# The desktop entry and the man page name the prefix given here; installing
# them under another one would point the launcher at nothing.
install(CODE "
  if(NOT CMAKE_INSTALL_PREFIX STREQUAL \"${CMAKE_INSTALL_PREFIX}\")
    message(FATAL_ERROR \"This build was configured for ${CMAKE_INSTALL_PREFIX}: to install under \"
                        \"\${CMAKE_INSTALL_PREFIX}, configure it with -DCMAKE_INSTALL_PREFIX=\${CMAKE_INSTALL_PREFIX} \"
                        \"instead of passing --prefix\")
  endif()")

install(TARGETS Festin RUNTIME DESTINATION ${ZEVIZOVOZI_DIR_PROGRAMA})
# The window layer's module, which the program loads from beside itself.
install(TARGETS festin-qt LIBRARY DESTINATION ${ZEVIZOVOZI_DIR_PROGRAMA})
file(RELATIVE_PATH HACIA_PROGRAMA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/zevizovozi/Festin)
file(MAKE_DIRECTORY ${GENERADOS})
file(CREATE_LINK ${HACIA_PROGRAMA} ${GENERADOS}/festin SYMBOLIC)
install(FILES ${GENERADOS}/festin DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${FUENTES}/${ZEVIZOVOZI_ID}.desktop.in ${GENERADOS}/${ZEVIZOVOZI_ID}.desktop @ONLY)
install(FILES ${GENERADOS}/${ZEVIZOVOZI_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FUENTES}/${ZEVIZOVOZI_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The reminder's systemd user units and login entry, for an install under
# /usr alone (the Debian package), where systemd and the desktop look for
# them: "festin --recordatorio=si" then only enables the timer for its user,
# and a purge leaves nothing in a home but that link, which systemd ignores.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  foreach(tipo service timer)
    configure_file(${FUENTES}/recordatorio.${tipo}.in ${GENERADOS}/${ZEVIZOVOZI_ID}-recordatorio.${tipo} @ONLY)
    install(FILES ${GENERADOS}/${ZEVIZOVOZI_ID}-recordatorio.${tipo} DESTINATION lib/systemd/user)
  endforeach()
  configure_file(${FUENTES}/recordatorio.desktop.in ${GENERADOS}/${ZEVIZOVOZI_ID}-recordatorio.desktop @ONLY)
  install(FILES ${GENERADOS}/${ZEVIZOVOZI_ID}-recordatorio.desktop
          DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/autostart)
endif()

# A man page of section 1, installed compressed as Debian wants it (-n: the
# same bytes every build).
function(zevizovozi_pagina_man pagina)
  get_filename_component(nombre ${pagina} NAME)
  set(comprimida ${CMAKE_CURRENT_BINARY_DIR}/${nombre}.gz)
  add_custom_command(OUTPUT ${comprimida} COMMAND gzip -9nc ${pagina} > ${comprimida} DEPENDS ${pagina})
  add_custom_target(man_${nombre} ALL DEPENDS ${comprimida})
  install(FILES ${comprimida} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

configure_file(${FUENTES}/festin.1.in ${GENERADOS}/festin.1 @ONLY)
zevizovozi_pagina_man(${GENERADOS}/festin.1)

# The icons: the program's own icon resource at every size of the theme,
# and the drawing after it for any other.
add_executable(exportar_icono ${FUENTES}/exportar_icono.cpp)
target_link_libraries(exportar_icono PRIVATE resources Qt6::Gui)
set(ICONOS)
foreach(tam 16 24 32 48 64 128 256)
  set(png ${GENERADOS}/iconos/${tam}/${ZEVIZOVOZI_ID}.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${GENERADOS}/iconos/${tam}
                     COMMAND exportar_icono ${tam} ${png}
                     DEPENDS exportar_icono)
  list(APPEND ICONOS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tam}x${tam}/apps)
endforeach()
install(FILES ${FUENTES}/${ZEVIZOVOZI_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_custom_target(iconos ALL DEPENDS ${ICONOS})

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFIESTO=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${FUENTES}/desinstalar.cmake
  COMMENT "Removing the files that the last install wrote")
