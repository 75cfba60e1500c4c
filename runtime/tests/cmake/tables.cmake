# Tables: the records and declared blocks the unit tests use, assembled as compiled code lays
# them out.
set(KV_TABLES_FIXTURE ${CMAKE_CURRENT_BINARY_DIR}/tables_fixture.o)
add_custom_command(OUTPUT ${KV_TABLES_FIXTURE}
  COMMAND nasm -f elf64 -w+all -I${KV_STATEMENT_LIBRARY_DIR}/ -o ${KV_TABLES_FIXTURE}
          ${CMAKE_CURRENT_SOURCE_DIR}/unit/tables_fixture.asm
  DEPENDS unit/tables_fixture.asm support/table_blocks.mac ${KV_STATEMENT_LIBRARY} VERBATIM)
target_sources(runtime_unit_tests PRIVATE ${KV_TABLES_FIXTURE})

# A static program moves the program break once per extended-table bind.
add_test(NAME program_xtable_break_per_bind
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tables/count-break-moves
                 ${CMAKE_CURRENT_SOURCE_DIR}/tables/three_binds.asm 3 "hello, table")
set_tests_properties(program_xtable_break_per_bind PROPERTIES LABELS "runtime;programs"
  ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")

# The table statements of the statement library, once it is part of the tree.
if(EXISTS ${KV_STATEMENT_LIBRARY_DIR}/include/kelvra/tables.mac)
  add_test(NAME program_table_statements
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-program-case
                   ${CMAKE_CURRENT_SOURCE_DIR}/tables/table_statements.asm)
  set_tests_properties(program_table_statements PROPERTIES LABELS "runtime;programs"
    ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>")
endif()
