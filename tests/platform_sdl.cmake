# The SDL backend's tests inject SDL events and read back pixels and mixed audio, so (unlike the
# game's layers) they see the SDL and OpenAL headers.
if(TARGET hs_platform_tests)
  target_link_libraries(hs_platform_tests PRIVATE SDL2::SDL2 SDL2_image::SDL2_image OpenAL::OpenAL)
endif()
