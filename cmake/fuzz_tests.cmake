# Every fuzz target is built with clang and libFuzzer outside the main build and run for a few
# seconds, so that a target which no longer builds or crashes at once fails the tests. Each
# keeps its build, corpus and findings in a folder of its own under fuzz/ in the build folder.
function(kv_fuzz_test name script)
  add_test(NAME fuzz_${name} COMMAND ${PROJECT_SOURCE_DIR}/${script} 5)
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT 900
    ENVIRONMENT "KV_FUZZ_DIR=${CMAKE_BINARY_DIR}/fuzz/${name}")
endfunction()

kv_fuzz_test(numbers bench/fuzz-numbers/run)
kv_fuzz_test(compiler compiler/fuzz/run)
kv_fuzz_test(line_fields scripts/fuzz-line-fields)
