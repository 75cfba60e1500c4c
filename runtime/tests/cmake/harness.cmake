# The program harness itself: a program killed by a signal is a failure, whatever its output.
add_test(NAME program_harness_reports_signal
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-program-case
                 ${CMAKE_CURRENT_SOURCE_DIR}/harness/killed_by_signal.asm)
set_tests_properties(program_harness_reports_signal PROPERTIES LABELS "runtime;programs"
  ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>"
  PASS_REGULAR_EXPRESSION "killed by signal 11")
