# The sandbox opens the desktop window, draws sprites and text and saves a screenshot: once on
# SDL's display-less driver, and once in a real X window under xvfb-run when it is installed.
add_test(NAME sandbox_screenshot_dummy
  COMMAND $<TARGET_FILE:harbour-siege-sandbox> --software --frames 5
          --screenshot ${CMAKE_BINARY_DIR}/sandbox-dummy.png)
set_tests_properties(sandbox_screenshot_dummy PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 60)

find_program(HS_XVFB_RUN xvfb-run)
if(HS_XVFB_RUN)
  # The X11 and D-Bus client libraries keep a little memory to the end, which is not ours.
  add_test(NAME sandbox_screenshot_xvfb
    COMMAND ${HS_XVFB_RUN} -a -s "-screen 0 1024x768x24"
            $<TARGET_FILE:harbour-siege-sandbox> --frames 5
            --screenshot ${CMAKE_BINARY_DIR}/sandbox-xvfb.png)
  set_tests_properties(sandbox_screenshot_xvfb PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 60)
endif()
