# Project-wide compile flags. Warnings apply to our targets only (game_warnings).
add_library(game_warnings INTERFACE)
target_compile_options(game_warnings INTERFACE -Wall -Wextra -Wpedantic
  -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(game_warnings INTERFACE -Wshadow=local)
endif()
if(GAME_WERROR)
  target_compile_options(game_warnings INTERFACE -Werror)
endif()

if(GAME_SANITIZE)
  set(san -fsanitize=address,undefined,float-divide-by-zero -fno-sanitize-recover=all
          -fno-omit-frame-pointer)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fsanitize=float-cast-overflow HAVE_FLOAT_CAST_OVERFLOW)
  if(HAVE_FLOAT_CAST_OVERFLOW)
    list(APPEND san -fsanitize=float-cast-overflow)
  endif()
  add_compile_options(${san})
  add_link_options(${san})
endif()
