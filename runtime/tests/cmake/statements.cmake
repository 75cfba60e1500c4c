# The statement library's own tests: operand forms read into records (unit), and statement
# words the library does not define, which must fail to assemble.
set(KV_OPERAND_PROBE ${CMAKE_CURRENT_BINARY_DIR}/operand_probe.o)
add_custom_command(OUTPUT ${KV_OPERAND_PROBE}
  COMMAND nasm -f elf64 -w+all -w+error -I${KV_STATEMENT_LIBRARY_DIR}/ -o ${KV_OPERAND_PROBE}
          ${CMAKE_CURRENT_SOURCE_DIR}/statements/operand_probe.asm
  DEPENDS statements/operand_probe.asm ${KV_STATEMENT_LIBRARY} VERBATIM)

add_executable(statement_library_tests statements/operand_forms_test.cpp ${KV_OPERAND_PROBE})
target_link_libraries(statement_library_tests PRIVATE kelvra_hosted GTest::gtest_main)
kv_hosted(statement_library_tests)
add_test(NAME statement_library_tests COMMAND statement_library_tests)
set_tests_properties(statement_library_tests PROPERTIES LABELS runtime)

add_test(NAME statement_words_undefined
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/statements/check-undefined-words
                 ${KV_STATEMENT_LIBRARY_DIR})
set_tests_properties(statement_words_undefined PROPERTIES LABELS runtime)

# Every statement in its compiled forms assembles without a single warning.
add_test(NAME statement_library_assembles_every_statement
         COMMAND nasm -f elf64 -w+all -w+error -I${KV_STATEMENT_LIBRARY_DIR}/
                 -o ${CMAKE_CURRENT_BINARY_DIR}/every_statement.o
                 ${CMAKE_CURRENT_SOURCE_DIR}/statements/every_statement.asm)
set_tests_properties(statement_library_assembles_every_statement PROPERTIES LABELS runtime)

# Programs written in Kelvra: compiled, assembled with the library, linked and run.
if(EXISTS ${PROJECT_SOURCE_DIR}/compiler/tests/run-compiled-program)
  file(GLOB KV_STATEMENT_SOURCES CONFIGURE_DEPENDS statements/compiled/*.KLV)
  foreach(source ${KV_STATEMENT_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    add_test(NAME compiled_${name}
             COMMAND ${PROJECT_SOURCE_DIR}/compiler/tests/run-compiled-program
                     $<TARGET_FILE:kelvra> ${source})
    set_tests_properties(compiled_${name} PROPERTIES LABELS "runtime;programs"
      ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")
  endforeach()
  # Every statement kind that can take a table element, on a table and an extended table, with
  # the element's read refused: a program per kind.
  add_test(NAME compiled_refused_element_reads
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/statements/run-refused-reads)
  set_tests_properties(compiled_refused_element_reads PROPERTIES LABELS "runtime;programs"
    TIMEOUT 600
    ENVIRONMENT "KELVRA_COMPILER=$<TARGET_FILE:kelvra>;KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")
endif()

# The built-in functions' example in the statement reference is the program compiled above.
add_test(NAME statement_reference_builtin_example
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/statements/check-reference-example
                 ${KV_STATEMENT_LIBRARY_DIR}/include/REFERENCE.md
                 ${CMAKE_CURRENT_SOURCE_DIR}/statements/compiled/builtin_functions.KLV)
set_tests_properties(statement_reference_builtin_example PROPERTIES LABELS "runtime;programs")
