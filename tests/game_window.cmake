# The real game in a real X window under xvfb-run: it opens, loads past the loading scene into
# the harbour and saves a screenshot, which must show a drawn scene (many colours), not a blank
# frame or the lone loading badge.
add_executable(png_colour_count "${CMAKE_CURRENT_SOURCE_DIR}/tools/png_colour_count.cpp")
target_link_libraries(png_colour_count PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
hs_warnings(png_colour_count)

find_program(HS_XVFB_RUN xvfb-run)
if(HS_XVFB_RUN)
  set(shot "${CMAKE_BINARY_DIR}/game-window-xvfb.png")
  add_test(NAME game_window_xvfb
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
            ASAN_OPTIONS=detect_leaks=0
            ${HS_XVFB_RUN} -a -s "-screen 0 1024x768x24"
            $<TARGET_FILE:harbour-siege> --data-dir ${CMAKE_BINARY_DIR}/game-window-data
            --frames 330 --screenshot ${shot})
  set_tests_properties(game_window_xvfb PROPERTIES TIMEOUT 120 FIXTURES_SETUP game_window_shot)
  add_test(NAME game_window_shows_the_harbour COMMAND png_colour_count ${shot} 60)
  set_tests_properties(game_window_shows_the_harbour PROPERTIES
    FIXTURES_REQUIRED game_window_shot TIMEOUT 30)
endif()
