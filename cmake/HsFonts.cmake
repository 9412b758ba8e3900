# The game's font comes from the system's DejaVu package: copied into the build tree at
# configure time (assets/fonts next to the executables), never stored in the repository.
set(HS_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder holding DejaVuSans.ttf")
set(HS_FONT_DIR "${CMAKE_BINARY_DIR}/assets/fonts")
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(EXISTS "${HS_DEJAVU_DIR}/${face}")
    configure_file("${HS_DEJAVU_DIR}/${face}" "${HS_FONT_DIR}/${face}" COPYONLY)
  else()
    message(WARNING "${HS_DEJAVU_DIR}/${face} not found (package fonts-dejavu-core): "
                    "the game will run without text")
  endif()
endforeach()
