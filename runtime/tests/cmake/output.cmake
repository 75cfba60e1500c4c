# Standard output that takes nothing (/dev/full, a pipe whose reader is gone): a display that
# cannot be written ends the program with status 1 instead of losing output silently.
set(KV_LOST_OUTPUT_PROGRAM ${CMAKE_CURRENT_BINARY_DIR}/display_lost_output)
add_custom_command(OUTPUT ${KV_LOST_OUTPUT_PROGRAM}
  COMMAND ${CMAKE_COMMAND} -E env KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>
          ${PROJECT_SOURCE_DIR}/scripts/kelvra-link
          ${CMAKE_CURRENT_SOURCE_DIR}/output/display_lost_output.asm ${KV_LOST_OUTPUT_PROGRAM}
  DEPENDS output/display_lost_output.asm kelvra_static ${KV_STATEMENT_LIBRARY} VERBATIM)
add_custom_target(output_display_lost_output ALL DEPENDS ${KV_LOST_OUTPUT_PROGRAM})

foreach(mode full closed-pipe)
  add_test(NAME program_display_lost_output_${mode}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/output/run-with-lost-output
                   ${KV_LOST_OUTPUT_PROGRAM} ${mode}
                   ${CMAKE_CURRENT_SOURCE_DIR}/output/display_lost_output.files)
  set_tests_properties(program_display_lost_output_${mode} PROPERTIES LABELS "runtime;programs")
endforeach()
