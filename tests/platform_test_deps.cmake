# The platform tests make their own fixtures with the libraries the backends wrap: a cpp-httplib
# server on 127.0.0.1 for the HTTP client (Debian ships no CMake config for it: pkg-config carries
# its include and CPPHTTPLIB_* flags), and SDL_image to write the pictures the decoder reads.
if(TARGET hs_platform_tests)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  target_link_libraries(hs_platform_tests PRIVATE PkgConfig::CPP_HTTPLIB Threads::Threads
    SDL2::SDL2 SDL2_image::SDL2_image)
endif()
