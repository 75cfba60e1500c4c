# The Debian packages the whole tree builds and tests with (scripts/install-deps installs them):
# each is looked for here, by a file it brings, so that a machine which lacks one is told at
# configure time which package to install, rather than a test failing to link or to start.
set(kv_missing_packages)

# kv_need(PACKAGE WHAT PROGRAM name | FILE path | HEADER name): PACKAGE is missing when the
# program is not on the path, the file does not exist or the header is not found.
function(kv_need package what kind name)
  if(kind STREQUAL PROGRAM)
    find_program(KV_HAS_${package} ${name})
  elseif(kind STREQUAL HEADER)
    find_path(KV_HAS_${package} ${name})
  else()
    set(KV_HAS_${package} FALSE)
    if(EXISTS ${name})
      set(KV_HAS_${package} TRUE)
    endif()
  endif()
  if(NOT KV_HAS_${package})
    list(APPEND kv_missing_packages "  ${package} (${what})")
    set(kv_missing_packages ${kv_missing_packages} PARENT_SCOPE)
  endif()
endfunction()

kv_need(python3 "the test drivers' scripts" PROGRAM python3)
kv_need(curl "the web server's tests" PROGRAM curl)
kv_need(file "the check that compiled programs are statically linked" PROGRAM file)
kv_need(strace "the tests that count a program's system calls" PROGRAM strace)
kv_need(clang "the fuzz targets' compiler" PROGRAM clang++)

find_package(GTest QUIET)
if(NOT GTest_FOUND)
  list(APPEND kv_missing_packages "  libgtest-dev (GoogleTest, the unit tests)")
endif()
if(NOT TARGET GTest::gmock)
  list(APPEND kv_missing_packages "  libgmock-dev (GoogleMock, the unit tests)")
endif()
find_package(benchmark QUIET)
if(NOT benchmark_FOUND)
  list(APPEND kv_missing_packages "  libbenchmark-dev (Google Benchmark, the benchmarks)")
endif()

# The fuzz targets link clang's libFuzzer and sanitizer runtime archives, which come in a package
# of their own (apt only recommends it with clang): a one-line target linked the way they are
# shows whether they are there.
if(KV_HAS_clang AND NOT KV_FUZZ_LINKS)
  set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/kv_fuzz_probe)
  file(WRITE ${probe}.cpp
    "#include <cstddef>\n#include <cstdint>\n"
    "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
  execute_process(COMMAND ${KV_HAS_clang} -fsanitize=fuzzer,address,undefined
                          -o ${probe} ${probe}.cpp
                  RESULT_VARIABLE linked OUTPUT_QUIET ERROR_QUIET)
  if(linked EQUAL 0)
    set(KV_FUZZ_LINKS TRUE CACHE INTERNAL "clang links a libFuzzer target")
  endif()
endif()
if(NOT KV_FUZZ_LINKS)
  list(APPEND kv_missing_packages
    "  libclang-rt-dev (clang's libFuzzer and sanitizer archives, which the fuzz targets link)")
endif()

if(KV_DESKTOP)
  find_package(Qt6 QUIET COMPONENTS Widgets Test)
  if(NOT Qt6_FOUND)
    list(APPEND kv_missing_packages "  qt6-base-dev (Qt 6 Widgets, Tallybook and Quillpad)")
  endif()
  kv_need(libxcb1-dev "Quillpad's screen grab" HEADER xcb/xcb.h)
  kv_need(xvfb "the window tests run under X" PROGRAM xvfb-run)
  kv_need(xauth "xvfb-run's X authority" PROGRAM xauth)
  kv_need(fonts-dejavu-core "the fonts the windows are measured in under Xvfb"
          FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
endif()

if(kv_missing_packages)
  list(JOIN kv_missing_packages "\n" kv_list)
  message(FATAL_ERROR "These Debian packages, which the tests need, are missing:\n${kv_list}\n"
    "Install them with scripts/install-deps (as root); scripts/build and scripts/test run it "
    "themselves. -DKV_TOOLCHAIN_ONLY=ON configures the compiler and the runtime alone, "
    "which need none of them.")
endif()
