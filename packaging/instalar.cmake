# Per-user installation: cmake --install build --prefix ~/.local
# The program lives in lib/zevizovozi/, beside its default data file and its
# temporary copy, so that directory must be the user's own; bin/festin starts it.
set(ZEVIZOVOZI_DIR_PROGRAMA lib/zevizovozi)   # festin-contactos goes there too
install(TARGETS Festin RUNTIME DESTINATION ${ZEVIZOVOZI_DIR_PROGRAMA})

# The launcher and the desktop entry name the program by the prefix given at
# install time, so they are written then.
install(CODE "
  set(destino \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/packaging/festin.in\" \"\${destino}/bin/festin\" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/packaging/zevizovozi.desktop.in\"
                 \"\${destino}/share/applications/zevizovozi.desktop\" @ONLY)
  message(STATUS \"Installing: \${destino}/bin/festin and the desktop entry\")
")

# The desktop icon is drawn from the program's own icon resource.
add_executable(exportar_icono packaging/exportar_icono.cpp)
target_link_libraries(exportar_icono PRIVATE resources)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.xpm
                   COMMAND exportar_icono > ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.xpm
                   DEPENDS exportar_icono)
add_custom_target(icono_escritorio ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.xpm)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.xpm DESTINATION share/icons/hicolor/32x32/apps)
