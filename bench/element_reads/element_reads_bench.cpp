// Element reads as compiled lines make them: a field of a table or an extended table read into
// a compiler temporary, a number and 8- and 80-byte words, with a subscript that reads (2) and
// one that is refused (0). A word read should cost about what a number read costs: only a
// refused read blanks its temporary.
#include <benchmark/benchmark.h>

#include <cstdint>

extern "C" {
void bench_bind();
void bench_table_number();
void bench_table_word8();
void bench_table_word80();
void bench_xtable_number();
void bench_xtable_word8();
void bench_xtable_word80();
extern int64_t bench_subscript;
extern int64_t YTABLE_UBOUND;
}

namespace {

bool bound = false;

template <void (*Read)()>
void element_read(benchmark::State& state) {
    if (!bound) {
        bench_bind();
        YTABLE_UBOUND = 5;
        bound = true;
    }
    bench_subscript = state.range(0);
    for (auto _ : state)
        Read();
}

} // namespace

BENCHMARK(element_read<bench_table_number>)->Name("table/number")->Arg(2)->Arg(0);
BENCHMARK(element_read<bench_table_word8>)->Name("table/word8")->Arg(2)->Arg(0);
BENCHMARK(element_read<bench_table_word80>)->Name("table/word80")->Arg(2)->Arg(0);
BENCHMARK(element_read<bench_xtable_number>)->Name("xtable/number")->Arg(2)->Arg(0);
BENCHMARK(element_read<bench_xtable_word8>)->Name("xtable/word8")->Arg(2)->Arg(0);
BENCHMARK(element_read<bench_xtable_word80>)->Name("xtable/word80")->Arg(2)->Arg(0);

BENCHMARK_MAIN();
