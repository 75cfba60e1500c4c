# The terminal through a real pseudo-terminal and through tmux: a small screen program is
# linked statically, then typed into.
kv_link_test_program(field_input terminal/field_input.asm KV_FIELD_INPUT_PROGRAM)

add_test(NAME terminal_keys_on_pty
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/run-on-pty ${KV_FIELD_INPUT_PROGRAM})
set_tests_properties(terminal_keys_on_pty PROPERTIES LABELS "runtime;programs")

find_program(KV_TMUX tmux)
if(KV_TMUX)
  add_test(NAME terminal_tmux_smoke
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/tmux-smoke ${KV_FIELD_INPUT_PROGRAM})
  set_tests_properties(terminal_tmux_smoke PROPERTIES LABELS "runtime;programs")
endif()
