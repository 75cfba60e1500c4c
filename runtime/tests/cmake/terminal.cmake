# The terminal through a real pseudo-terminal and through tmux: a small screen program is
# linked statically, then typed into.
set(KV_FIELD_INPUT_PROGRAM ${CMAKE_CURRENT_BINARY_DIR}/field_input)
add_custom_command(OUTPUT ${KV_FIELD_INPUT_PROGRAM}
  COMMAND ${CMAKE_COMMAND} -E env KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>
          ${PROJECT_SOURCE_DIR}/scripts/kelvra-link
          ${CMAKE_CURRENT_SOURCE_DIR}/terminal/field_input.asm ${KV_FIELD_INPUT_PROGRAM}
  DEPENDS terminal/field_input.asm kelvra_static ${KV_STATEMENT_LIBRARY} VERBATIM)
add_custom_target(terminal_field_input ALL DEPENDS ${KV_FIELD_INPUT_PROGRAM})

add_test(NAME terminal_keys_on_pty
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/run-on-pty ${KV_FIELD_INPUT_PROGRAM})
set_tests_properties(terminal_keys_on_pty PROPERTIES LABELS "runtime;programs")

find_program(KV_TMUX tmux)
if(KV_TMUX)
  add_test(NAME terminal_tmux_smoke
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/tmux-smoke ${KV_FIELD_INPUT_PROGRAM})
  set_tests_properties(terminal_tmux_smoke PROPERTIES LABELS "runtime;programs")
endif()
