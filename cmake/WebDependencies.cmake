# The browser build: SDL2, Bullet and SQLite come from scripts/web-deps (built with emscripten
# from Debian's sources); the header-only libraries are Debian's own headers; GL ES 3 is WebGL2.
set(GAME_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH "scripts/web-deps output")
if(NOT EXISTS ${GAME_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "no web libraries in ${GAME_WEB_DEPS}: run scripts/web-deps first")
endif()

# Debian's header-only libraries, without the rest of /usr/include (which would shadow
# emscripten's own C library headers).
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(dir glm nlohmann CLI)
  file(CREATE_LINK /usr/include/${dir} ${WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  target_link_options(${name} INTERFACE ${ARG_OPTIONS})
endfunction()

web_library(glm::glm INCLUDES ${WEB_HEADERS})
web_library(nlohmann_json::nlohmann_json INCLUDES ${WEB_HEADERS})
web_library(CLI11::CLI11 INCLUDES ${WEB_HEADERS})
web_library(SDL2::SDL2 INCLUDES ${GAME_WEB_DEPS}/include LIBS ${GAME_WEB_DEPS}/lib/libSDL2.a)
web_library(PkgConfig::BULLET INCLUDES ${GAME_WEB_DEPS}/include/bullet
  LIBS ${GAME_WEB_DEPS}/lib/libBulletDynamics.a ${GAME_WEB_DEPS}/lib/libBulletCollision.a
       ${GAME_WEB_DEPS}/lib/libLinearMath.a)
web_library(PkgConfig::SQLITE INCLUDES ${GAME_WEB_DEPS}/include
  LIBS ${GAME_WEB_DEPS}/lib/libsqlite3.a)
# stb's implementations are compiled into the platform library (libstb.so is native only).
web_library(PkgConfig::STB INCLUDES /usr/include/stb)
web_library(PkgConfig::GLES OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
add_compile_options(-include ${CMAKE_SOURCE_DIR}/src/platform/web/LibraryCompat.hpp)
# The engine reports a missing object by throwing; the browser build must catch like the native one.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
