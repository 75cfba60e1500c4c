# Standard output that takes nothing (/dev/full, a pipe whose reader is gone): a display that
# cannot be written ends the program with status 1 instead of losing output silently.
kv_link_test_program(display_lost_output output/display_lost_output.asm KV_LOST_OUTPUT_PROGRAM)

foreach(mode full closed-pipe)
  add_test(NAME program_display_lost_output_${mode}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/output/run-with-lost-output
                   ${KV_LOST_OUTPUT_PROGRAM} ${mode}
                   ${CMAKE_CURRENT_SOURCE_DIR}/output/display_lost_output.files)
  set_tests_properties(program_display_lost_output_${mode} PROPERTIES LABELS "runtime;programs")
endforeach()
