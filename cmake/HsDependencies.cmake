# System libraries (Debian 12 packages, see scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# Debian's SDL2_image version file is broken: ask without a version.
find_package(SDL2_image REQUIRED CONFIG)
find_package(OpenAL REQUIRED)

# Links the platform backends privately to their libraries, so that no other layer can
# include an SDL, OpenAL, curl or OpenSSL header.
function(hs_platform_private_deps)
  foreach(t hs_platform_posix hs_platform_sdl)
    get_target_property(kind ${t} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    if(t STREQUAL "hs_platform_posix")
      target_link_libraries(${t} PRIVATE OpenSSL::Crypto CURL::libcurl Threads::Threads)
    else()
      target_link_libraries(${t} PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image
        OpenAL::OpenAL)
    endif()
  endforeach()
endfunction()
