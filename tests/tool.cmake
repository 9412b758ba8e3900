# harbour-siege-tool checked end to end through a shell script.
if(TARGET harbour-siege-tool)
  add_test(NAME harbour_siege_tool_check
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/tool/tool_check.sh" $<TARGET_FILE:harbour-siege-tool>)
  set_tests_properties(harbour_siege_tool_check PROPERTIES TIMEOUT 60)
endif()
