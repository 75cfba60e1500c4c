# File library cases beyond a program and its expected output.

# Text operations and the environment lookup of a static program, with a variable set.
add_test(NAME program_files_words_environment
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-program-case
                 ${CMAKE_CURRENT_SOURCE_DIR}/files/words_environment.asm)
set_tests_properties(program_files_words_environment PROPERTIES LABELS "runtime;programs"
  ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>;KV_GREETING=hello world")

# Reading a 100,000-line file costs at most three system calls a line.
add_test(NAME files_line_read_system_calls
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/files/count_syscalls
                 ${CMAKE_CURRENT_SOURCE_DIR}/files/read_csv_lines.asm 100000 3)
set_tests_properties(files_line_read_system_calls PROPERTIES LABELS "runtime;programs"
  ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")

# Read-ahead and collected output at the points where another process can look: a child reading
# the rest of standard input, a child sharing standard output, a program killed by a signal.
add_test(NAME files_flush_points COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/files/run-flush-points)
set_tests_properties(files_flush_points PROPERTIES LABELS "runtime;programs"
  ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")
