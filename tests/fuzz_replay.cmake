# Each fuzz target with a corpus folder fuzz/corpus/<name>/ (fuzz_<name>.cpp) is also built with
# the normal compiler, linked to a small main that feeds it every corpus file, and run by ctest.
file(GLOB fuzz_corpus_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/fuzz/corpus/*")
foreach(corpus IN LISTS fuzz_corpus_dirs)
  get_filename_component(target_name ${corpus} NAME)
  set(source "${CMAKE_SOURCE_DIR}/fuzz/fuzz_${target_name}.cpp")
  if(NOT IS_DIRECTORY ${corpus} OR NOT EXISTS ${source})
    continue()
  endif()
  add_executable(fuzz_replay_${target_name} ${source}
    "${CMAKE_CURRENT_SOURCE_DIR}/fuzz_replay_main.cpp")
  target_link_libraries(fuzz_replay_${target_name} PRIVATE
    hs_game hs_platform_headless hs_platform_posix)
  hs_warnings(fuzz_replay_${target_name})
  add_test(NAME fuzz_replay_${target_name} COMMAND fuzz_replay_${target_name} ${corpus})
endforeach()
