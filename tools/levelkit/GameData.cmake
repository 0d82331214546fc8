# game_data: copies the data folder into the game folder. Text sources (*.txt)
# are not copied: a level's text form world/<w>/level/<n>.txt becomes <n>.lvl
# and a world's map.txt becomes map.dat, both built by the level builder;
# website.url.in becomes website.url with the game folder's address filled in.
set(VORLEN_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
file(GLOB_RECURSE vorlen_data_files CONFIGURE_DEPENDS RELATIVE ${VORLEN_DATA_DIR} ${VORLEN_DATA_DIR}/*)

set(vorlen_data_outputs)
foreach(rel IN LISTS vorlen_data_files)
  set(src ${VORLEN_DATA_DIR}/${rel})
  if(rel MATCHES "^world/([^/]+)/level/([^/]+)\\.txt$")
    set(dst ${VORLEN_GAME_DIR}/world/${CMAKE_MATCH_1}/level/${CMAKE_MATCH_2}.lvl)
    set(action $<TARGET_FILE:levelbuilder> build ${src} ${dst})
    set(deps levelbuilder ${src})
  elseif(rel MATCHES "^world/([^/]+)/map\\.txt$")
    set(dst ${VORLEN_GAME_DIR}/world/${CMAKE_MATCH_1}/map.dat)
    set(action $<TARGET_FILE:levelbuilder> build-map ${src} ${dst})
    set(deps levelbuilder ${src})
  elseif(rel MATCHES "\\.txt$")
    continue()
  elseif(rel STREQUAL "website.url.in")
    # The web shortcut points at the page shipped in this game folder, by its
    # absolute file address.
    set(dst ${VORLEN_GAME_DIR}/website.url)
    set(action ${CMAKE_COMMAND} -DIN=${src} -DOUT=${dst} -DVORLEN_GAME_DIR=${VORLEN_GAME_DIR}
        -P ${CMAKE_CURRENT_LIST_DIR}/ConfigureFile.cmake)
    set(deps ${src} ${CMAKE_CURRENT_LIST_DIR}/ConfigureFile.cmake)
  else()
    set(dst ${VORLEN_GAME_DIR}/${rel})
    set(action ${CMAKE_COMMAND} -E copy ${src} ${dst})
    set(deps ${src})
  endif()
  get_filename_component(dst_dir ${dst} DIRECTORY)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dst_dir}
    COMMAND ${action}
    DEPENDS ${deps}
    COMMENT "Game data: ${rel}"
    VERBATIM)
  list(APPEND vorlen_data_outputs ${dst})
endforeach()

add_custom_target(game_data DEPENDS ${vorlen_data_outputs})
