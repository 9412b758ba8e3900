# Layer check: no include in src/ points up the folder matrix of tests/layer_check/layers.txt.
add_test(NAME layer_check
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/layer_check/check_layers.cmake)
# The check itself: a player header that includes the world must be refused, by name.
add_test(NAME layer_check_refuses_an_upward_include
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DSRC_ROOT=${CMAKE_CURRENT_SOURCE_DIR}/layer_check/upward
    -P ${CMAKE_CURRENT_SOURCE_DIR}/layer_check/check_layers.cmake)
set_tests_properties(layer_check_refuses_an_upward_include PROPERTIES
  PASS_REGULAR_EXPRESSION
  "src/player/shot.hpp: #include \"world/zombie_like.hpp\": player may not include world")
