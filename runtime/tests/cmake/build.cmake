# Building a program: a deliberate error is reported with its line in the .ASM text, and the
# two-step assembly of scripts/kelvra-link gives the programs that one nasm run gives.
if(EXISTS ${PROJECT_SOURCE_DIR}/compiler/tests/run-compiled-program)
  set(KV_BUILD_ERRORS_COMPILER $<TARGET_FILE:kelvra>)
endif()
add_test(NAME build_errors_name_their_line
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/statements/check-build-errors
                 ${KV_BUILD_ERRORS_COMPILER})
set_tests_properties(build_errors_name_their_line PROPERTIES LABELS "runtime;programs"
  ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")

file(GLOB KV_PROGRAM_CASE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/programs/*.asm)
add_test(NAME program_cases_one_and_two_step_identical
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/statements/compare-object-code
                 ${KV_PROGRAM_CASE_SOURCES})
set_tests_properties(program_cases_one_and_two_step_identical PROPERTIES
  LABELS "runtime;programs"
  ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")
