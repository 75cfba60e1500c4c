/*
 * Times number editing, text conversion, comparison and arithmetic, one library call per
 * iteration. Items are made before the timed loop, so building them is not counted, and
 * DoNotOptimize keeps the compiler from dropping results nothing else reads. The arithmetic cases
 * share one helper and differ only in operation, values and pictures.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "numbers.h"
#include "test_items.h"

namespace {

void BM_EditAmount(benchmark::State& state) {
    // The picture is 15 characters wide, matching the 15 blanks of the receiving word.
    TestItem n = TestItem::number(-123456789, "###,###,##9.99-");
    TestItem word = TestItem::word(std::string(15, ' '));
    for (auto _ : state) {
        kv::to_alpha({n.value(), 0, 0}, word.value(), 1, false);
        benchmark::DoNotOptimize(word.value());
    }
}
BENCHMARK(BM_EditAmount);

void BM_ConvertText(benchmark::State& state) {
    TestItem n = TestItem::number(0, "######9.99-");
    // The text is 14 characters, the length passed below, with three decimals against the
    // picture's two.
    TestItem text = TestItem::word("-1,234,567.891");
    for (auto _ : state) {
        kv::from_alpha(n.value(), {text.value(), 1, 14});
        benchmark::DoNotOptimize(n.value());
    }
}
BENCHMARK(BM_ConvertText);

// A loop's test against a literal: both scales are worked out from their pictures each time.
void BM_CompareWithLiteral(benchmark::State& state) {
    TestItem status = TestItem::number(0, "99"), zero = TestItem::literal(0);
    for (auto _ : state) {
        int outcome = kv::compare_numbers({status.value(), 0, 0}, {zero.value(), 0, 0});
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_CompareWithLiteral);

// Each operation runs on a target whose value is reset, so every iteration does the same work.
void operation(benchmark::State& state, int64_t code, int64_t target, const char* target_pic,
               int64_t source, const char* source_pic) {
    TestItem t = TestItem::number(target, target_pic), s = TestItem::number(source, source_pic);
    for (auto _ : state) {
        kv::store_i64(t.value(), target);
        kv::number_operation(code, t.value(), {s.value(), 0, 0});
        benchmark::DoNotOptimize(t.value());
    }
}

void BM_Add(benchmark::State& state) {
    operation(state, kv::kAdd, 123456, "######9.99-", 1250, "###9.999-");
}
BENCHMARK(BM_Add);

void BM_Multiply(benchmark::State& state) {
    operation(state, kv::kMultiply, 225, "######9.99-", 15000, "###9.9999-");
}
BENCHMARK(BM_Multiply);

void BM_MultiplyDecimalDigits(benchmark::State& state) {
    // The stored integers multiply to 10 to the power 22, beyond what 64 bits hold.
    operation(state, kv::kMultiply, 4000000000, "#,###,###,###,###,###,###-", 2500000000000,
              "9.999999999999");
}
BENCHMARK(BM_MultiplyDecimalDigits);

void BM_Divide(benchmark::State& state) {
    // 10.00 divided by 0.007 never ends in decimals, so the quotient cannot be held exactly in two
    // places.
    operation(state, kv::kDivide, 1000, "######9.99-", 7, "9.999");
}
BENCHMARK(BM_Divide);

} // namespace
