# The allocation checks: the real game in-process, counting every global operator new over
# 10,000 steady-state frames of the autoplayer's runs (and over a run with the debug overlays),
# and warm saves of the record, routine starts and analytics events on their own
# (bench/allocation_counter.cpp counts them).
if(TARGET hs_app)
  add_executable(hs_allocation_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/allocation/steady_frames_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/allocation/save_allocation_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/allocation/routine_allocation_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/allocation/debug_overlay_frames_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/allocation/analytics_allocation_test.cpp
    ${CMAKE_SOURCE_DIR}/bench/allocation_counter.cpp)
  target_include_directories(hs_allocation_tests PRIVATE
    "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/bench")
  target_link_libraries(hs_allocation_tests PRIVATE hs_app GTest::gtest GTest::gtest_main)
  target_compile_definitions(hs_allocation_tests PRIVATE
    HS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  hs_warnings(hs_allocation_tests)
  gtest_discover_tests(hs_allocation_tests DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" PROPERTIES TIMEOUT 300)
endif()
