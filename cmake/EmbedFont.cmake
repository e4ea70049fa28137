# The interface font is compiled into the binary so there is no runtime file to lose.
set(FONT_TTF /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(EMBEDDED_FONT_CPP ${CMAKE_BINARY_DIR}/generated/EmbeddedFont.cpp)
add_custom_command(
  OUTPUT ${EMBEDDED_FONT_CPP}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${FONT_TTF} -DOUTPUT=${EMBEDDED_FONT_CPP}
          -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS ${FONT_TTF} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  COMMENT "Embedding interface font")
