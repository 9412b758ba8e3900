# Build check: the game's layers (util, host, game folders, scenes) use no SDL, OpenAL, curl,
# OpenSSL or operating-system header. It reads what the compiler really included: ninja's
# recorded dependencies of every built object (no library header, even through another header)
# and each source and header preprocessed on its own with -dI (no OS header included directly
# by one of our files; the standard library may include OS headers internally).
add_test(NAME header_check
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DNINJA=${CMAKE_MAKE_PROGRAM}
    -DGENERATOR=${CMAKE_GENERATOR}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/header_check/check_headers.cmake)
set_tests_properties(header_check PROPERTIES TIMEOUT 240)
