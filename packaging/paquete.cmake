# The Debian package, built by scripts/empaquetar.sh (a build configured for
# /usr, then cpack -G DEB): the files of the install rules, a stripped
# program, and Depends worked out from the program's libraries by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zevizovozi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Zevizovozi <paquetes@zevizovozi.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "registro de cumpleaños")
set(CPACK_PACKAGE_DESCRIPTION
    "Guarda los nombres, los apellidos y la fecha de nacimiento de su gente\n\
y muestra los cumpleaños del día, de la semana, del mes o de los\n\
próximos días, con la edad que cumple cada uno. Opcionalmente los\n\
recuerda al iniciar la sesión (festin --recordatorio=si).")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zevizovozi.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
