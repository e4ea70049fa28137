# mold links the sanitizer build's thirty-odd test programs in a fraction of ld's time; a clean
# build on a 2-core machine is most of `make test`.
if(NOT EMSCRIPTEN)
  find_program(GAME_MOLD mold)
  if(GAME_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()
