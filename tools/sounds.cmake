# Builds the sound tool and, unless switched off, makes the game's effects and music in the
# run folder. Generation runs again only when the tool or the track list changes.

option(KORVANE_SOUNDS "Generate the sound effects and music into the run folder" ON)

add_executable(make_sounds ${CMAKE_CURRENT_LIST_DIR}/make_sounds.cpp)
target_link_libraries(make_sounds PRIVATE korvane_core)
target_compile_options(make_sounds PRIVATE -Wall -Wextra)

if(KORVANE_SOUNDS)
  set(KORVANE_TRACK_LIST ${CMAKE_CURRENT_LIST_DIR}/music_tracks.txt)
  set(KORVANE_SOUNDS_STAMP ${CMAKE_BINARY_DIR}/sounds.stamp)
  add_custom_command(
    OUTPUT ${KORVANE_SOUNDS_STAMP}
    COMMAND make_sounds ${KORVANE_RUN_DIR} ${KORVANE_TRACK_LIST}
    COMMAND ${CMAKE_COMMAND} -E touch ${KORVANE_SOUNDS_STAMP}
    DEPENDS make_sounds ${KORVANE_TRACK_LIST}
    COMMENT "Generating sound effects and music in ${KORVANE_RUN_DIR}/Audio"
    VERBATIM)
  add_custom_target(korvane_sounds ALL DEPENDS ${KORVANE_SOUNDS_STAMP})
endif()
