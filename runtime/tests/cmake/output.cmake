# Standard output that takes nothing (/dev/full, a pipe whose reader is gone): a display that
# cannot be written ends the program with status 1 and its report on standard error instead of
# losing output silently.
kv_link_test_program(display_lost_output output/display_lost_output.asm KV_LOST_OUTPUT_PROGRAM)

foreach(mode full closed-pipe)
  add_test(NAME program_display_lost_output_${mode}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/output/run-with-lost-output
                   ${KV_LOST_OUTPUT_PROGRAM} ${mode}
                   ${CMAKE_CURRENT_SOURCE_DIR}/output/display_lost_output.files)
  set_tests_properties(program_display_lost_output_${mode} PROPERTIES LABELS "runtime;programs")
endforeach()

# A compiled program started as from a shell, with SIGPIPE at its default: a reader that goes
# away (./display_many | head -1, or one gone before the first display) does not end it by
# the signal; it ends by itself with status 1 at the display that fails, its report on standard
# error. So does ./display_many > /dev/full.
if(EXISTS ${PROJECT_SOURCE_DIR}/compiler/tests/run-compiled-program)
  add_test(NAME compiled_display_many_closed_pipe
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/output/run-with-lost-output
                   ${CMAKE_CURRENT_SOURCE_DIR}/output/display_many.KLV closed-pipe)
  add_test(NAME compiled_display_many_full
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/output/run-with-lost-output
                   ${CMAKE_CURRENT_SOURCE_DIR}/output/display_many.KLV full)
  add_test(NAME compiled_display_many_head
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/output/run-with-lost-output
                   ${CMAKE_CURRENT_SOURCE_DIR}/output/display_many.KLV head
                   ${CMAKE_CURRENT_SOURCE_DIR}/output/display_many.files)
  set_tests_properties(compiled_display_many_closed_pipe compiled_display_many_full
                       compiled_display_many_head PROPERTIES
    LABELS "runtime;programs"
    ENVIRONMENT "KELVRA_COMPILER=$<TARGET_FILE:kelvra>;KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")
endif()
