# The browser page: index.html (the shell), the game's .js and .wasm, the web-app manifest, the
# service worker and the icons, all in one folder any static server can serve.
set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
add_executable(rooftop-blade-web ${CMAKE_SOURCE_DIR}/src/app/web/WebMain.cpp)
target_link_libraries(rooftop-blade-web PRIVATE content game_warnings)
set_target_properties(rooftop-blade-web PROPERTIES
  OUTPUT_NAME rooftop-blade SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE})
target_link_options(rooftop-blade-web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  --js-library ${CMAKE_SOURCE_DIR}/web/library_deps.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','addRunDependency','removeRunDependency']")
foreach(file index.html manifest.webmanifest sw.js page.js page.css)
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${WEB_SITE}/${file} COPYONLY)
endforeach()
