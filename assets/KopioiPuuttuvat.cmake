# Copies the files of LAHDE into KOHDE only where KOHDE lacks them: files the game itself
# writes later (the last save's name) must survive a rebuild.
file(GLOB tiedostot "${LAHDE}/*")
foreach(tiedosto IN LISTS tiedostot)
  get_filename_component(nimi "${tiedosto}" NAME)
  if(NOT EXISTS "${KOHDE}/${nimi}")
    file(COPY "${tiedosto}" DESTINATION "${KOHDE}")
  endif()
endforeach()
