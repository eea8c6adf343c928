# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DMANIFIESTO=build/install_manifest.txt -P desinstalar.cmake
# Removes each file that the last install listed (under $DESTDIR when the
# install was made there), and the program's own directory once nothing is
# left in it. A per-user install keeps its data
# file there: that stays, and so does the directory.
if(NOT EXISTS "${MANIFIESTO}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFIESTO} is not there (install first)")
endif()
file(STRINGS "${MANIFIESTO}" instalados)
foreach(listado IN LISTS instalados)
  set(archivo "$ENV{DESTDIR}${listado}")
  if(EXISTS "${archivo}" OR IS_SYMLINK "${archivo}")
    message(STATUS "Removing: ${archivo}")
    file(REMOVE "${archivo}")
  else()
    message(STATUS "Already gone: ${archivo}")
  endif()
  if(archivo MATCHES "/zevizovozi/Festin$")
    get_filename_component(programa "${archivo}" DIRECTORY)
  endif()
endforeach()
if(programa)
  file(GLOB queda "${programa}/*" "${programa}/.*")
  if(queda)
    message(STATUS "Kept: ${programa}, which holds the data")
  elseif(IS_DIRECTORY "${programa}")
    file(REMOVE_RECURSE "${programa}")
    message(STATUS "Removing: ${programa}")
  endif()
endif()
