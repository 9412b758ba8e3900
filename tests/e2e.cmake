# End-to-end tests: the real harbour-siege binary run headless with the scripts in tests/e2e/,
# its summary, exit code and trace read back (tests/e2e/game_run.hpp).
if(TARGET harbour-siege)
  hs_add_test(hs_e2e_tests DIRS tests/e2e DEPS hs_util hs_platform_posix)
  if(TARGET hs_e2e_tests)
    add_dependencies(hs_e2e_tests harbour-siege)
    target_compile_definitions(hs_e2e_tests PRIVATE
      HS_GAME_BINARY="$<TARGET_FILE:harbour-siege>"
      HS_E2E_DIR="${CMAKE_CURRENT_SOURCE_DIR}/e2e")
  endif()
endif()
