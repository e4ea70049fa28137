# Writes INPUT as a byte array into OUTPUT (eng::embeddedFontData / eng::embeddedFontSize).
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "#include <cstddef>\nnamespace eng {\nextern const unsigned char embeddedFontData[];\nextern const std::size_t embeddedFontSize;\nconst unsigned char embeddedFontData[] = {${bytes}};\nconst std::size_t embeddedFontSize = ${size};\n}\n")
