# SPDX-License-Identifier: MIT
# The web build (Emscripten, configured by scripts/web.sh): the game as a page,
# ${FLAIL_WEB_OUT}/index.html with index.js, index.wasm and index.data, and the same objects
# linked for node (flail_node.js), which runs the headless smoke flows.
set(FLAIL_WEB_OUT ${CMAKE_BINARY_DIR}/web CACHE PATH "Where the web page goes")
set(FLAIL_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "A python3 with fontTools (Debian's python3-fonttools)")
set(FLAIL_WEB_ASSETS ${CMAKE_BINARY_DIR}/web-assets)
set(FLAIL_WEB_DIR ${CMAKE_SOURCE_DIR}/engine/app/web)

# Smaller downloads: long sounds as Ogg, the CJK font cut to what the game shows.
add_custom_target(web_assets
  COMMAND ${FLAIL_WEB_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/web/assets.py ${FLAIL_ASSETS} ${FLAIL_WEB_ASSETS} ${CMAKE_SOURCE_DIR}
  DEPENDS assets
  BYPRODUCTS ${FLAIL_WEB_ASSETS}-changed
  COMMENT "Preparing the web build's assets")

set(FLAIL_WEB_COMMON_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${FLAIL_WEB_DIR}/library_funcs.json)

# The page.
add_executable(flail_web src/main.cpp)
target_link_libraries(flail_web PRIVATE flail_game_all)
add_dependencies(flail_web web_assets)
set_target_properties(flail_web PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${FLAIL_WEB_OUT})
target_link_options(flail_web PRIVATE ${FLAIL_WEB_COMMON_LINK}
  -sENVIRONMENT=web -sMINIFY_HTML=0 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--pre-js ${FLAIL_WEB_DIR}/pre.js" "SHELL:--shell-file ${FLAIL_WEB_DIR}/shell.html"
  "SHELL:--js-library ${FLAIL_WEB_DIR}/library_page.js"
  "SHELL:--preload-file ${FLAIL_WEB_ASSETS}@/assets")
set_property(TARGET flail_web APPEND PROPERTY LINK_DEPENDS
  ${FLAIL_WEB_DIR}/pre.js ${FLAIL_WEB_DIR}/shell.html ${FLAIL_WEB_DIR}/library_funcs.json
  ${FLAIL_WEB_DIR}/library_page.js ${FLAIL_WEB_ASSETS}-changed)

# The same game for node, reading and writing the machine's files directly.
add_executable(flail_node src/main.cpp)
target_link_libraries(flail_node PRIVATE flail_game_all)
add_dependencies(flail_node web_assets)
set_target_properties(flail_node PROPERTIES SUFFIX ".js")
target_link_options(flail_node PRIVATE ${FLAIL_WEB_COMMON_LINK}
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
