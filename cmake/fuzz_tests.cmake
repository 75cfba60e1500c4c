# Every fuzz target is built with clang and libFuzzer outside the main build and run for a few
# seconds, so that a target which no longer builds or crashes at once fails the tests. Each
# keeps its build, corpus and findings in a folder of its own under fuzz/ in the build folder.
set(KV_FUZZ_SECONDS 5)
set(KV_FUZZ_TARGETS
  "numbers|${PROJECT_SOURCE_DIR}/bench/fuzz-numbers/run"
  "compiler|${PROJECT_SOURCE_DIR}/compiler/fuzz/run"
  "line_fields|${PROJECT_SOURCE_DIR}/scripts/fuzz-line-fields")
foreach(target ${KV_FUZZ_TARGETS})
  string(REPLACE "|" ";" parts ${target})
  list(GET parts 0 name)
  list(GET parts 1 script)
  add_test(NAME fuzz_${name} COMMAND ${script} ${KV_FUZZ_SECONDS})
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT 900
    ENVIRONMENT "KV_FUZZ_DIR=${CMAKE_BINARY_DIR}/fuzz/${name}")
endforeach()
