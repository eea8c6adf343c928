# Per-user installation: cmake --install build --prefix ~/.local
# The program lives in lib/zevizovozi/, beside its default data file and its
# temporary copy, so that directory must be the user's own; bin/festin starts it.
install(TARGETS Festin RUNTIME DESTINATION lib/zevizovozi)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/festin.in ${CMAKE_CURRENT_BINARY_DIR}/festin @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/festin DESTINATION bin)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/zevizovozi.desktop.in
               ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.desktop DESTINATION share/applications)

# The desktop icon is drawn from the program's own icon resource.
add_executable(exportar_icono packaging/exportar_icono.cpp)
target_link_libraries(exportar_icono PRIVATE sistema)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.xpm
                   COMMAND exportar_icono > ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.xpm
                   DEPENDS exportar_icono)
add_custom_target(icono_escritorio ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.xpm)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zevizovozi.xpm DESTINATION share/icons/hicolor/32x32/apps)
