# The game's data files are compiled into the binary so that none can go missing at run time.
file(GLOB_RECURSE DATA_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data
     ${CMAKE_SOURCE_DIR}/data/*.json)
list(SORT DATA_FILES)
set(DATA_FILE_PATHS "")
foreach(name IN LISTS DATA_FILES)
  list(APPEND DATA_FILE_PATHS ${CMAKE_SOURCE_DIR}/data/${name})
endforeach()
set(EMBEDDED_DATA_CPP ${CMAKE_BINARY_DIR}/generated/EmbeddedData.cpp)
string(REPLACE ";" "\\;" DATA_FILES_ARG "${DATA_FILES}")
add_custom_command(
  OUTPUT ${EMBEDDED_DATA_CPP}
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/data -DOUTPUT=${EMBEDDED_DATA_CPP}
          "-DFILES=${DATA_FILES_ARG}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedData.cmake
  DEPENDS ${DATA_FILE_PATHS} ${CMAKE_SOURCE_DIR}/cmake/EmbedData.cmake
  COMMENT "Embedding data files")
