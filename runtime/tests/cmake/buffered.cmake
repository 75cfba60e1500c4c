# Compiled programs whose displays and file lines are collected, watched where someone can
# tell: a child on the same output, the server's waits, a program waiting or ended by a signal,
# a write that fails, two file variables on one file, a display that shows, a wait for a child.
foreach(group child-order server-order waiting failed-write same-file display-lines wait)
  add_test(NAME buffered_${group}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/buffered/run-buffered-cases ${group})
  set_tests_properties(buffered_${group} PROPERTIES LABELS "runtime;programs" TIMEOUT 180
    ENVIRONMENT "KELVRA_RUNTIME=$<TARGET_FILE:kelvra_static>;KELVRA_COMPILER=$<TARGET_FILE:kelvra>")
endforeach()
