#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "layout/item.h"
#include "numbers.h"

namespace {

// An item as compiled code lays it out, in bench memory.
struct BenchItem {
    std::vector<uint8_t> bytes;
    uint8_t* value() { return bytes.data() + kv::descriptor::kSize; }
};

BenchItem item(uint8_t type, const std::string& body, uint64_t length, int64_t raw = 0) {
    BenchItem b;
    b.bytes.assign(kv::descriptor::kSize, 0);
    b.bytes[kv::descriptor::kType] = type;
    kv::store_u64(b.bytes.data() + kv::descriptor::kLength, length);
    if (type == kv::kNumber) {
        b.bytes.resize(b.bytes.size() + 8);
        kv::store_i64(b.value(), raw);
    }
    b.bytes.insert(b.bytes.end(), body.begin(), body.end());
    return b;
}

BenchItem number(int64_t raw, const std::string& picture) {
    return item(kv::kNumber, picture, picture.size(), raw);
}

void BM_EditAmount(benchmark::State& state) {
    BenchItem n = number(-123456789, "###,###,##9.99-");
    BenchItem word = item(kv::kWord, std::string(15, ' '), 15);
    for (auto _ : state) {
        kv::to_alpha({n.value(), 0, 0}, word.value(), 1, false);
        benchmark::DoNotOptimize(word.bytes.data());
    }
}
BENCHMARK(BM_EditAmount);

void BM_ConvertText(benchmark::State& state) {
    BenchItem n = number(0, "######9.99-");
    BenchItem text = item(kv::kWord, "-1,234,567.891", 14);
    for (auto _ : state) {
        kv::from_alpha(n.value(), {text.value(), 1, 14});
        benchmark::DoNotOptimize(n.bytes.data());
    }
}
BENCHMARK(BM_ConvertText);

// Each operation runs on a target whose value is reset, so every iteration does the same work.
void operation(benchmark::State& state, int64_t code, int64_t target, const char* target_pic,
               int64_t source, const char* source_pic) {
    BenchItem t = number(target, target_pic), s = number(source, source_pic);
    for (auto _ : state) {
        kv::store_i64(t.value(), target);
        kv::number_operation(code, t.value(), {s.value(), 0, 0});
        benchmark::DoNotOptimize(t.bytes.data());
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
    operation(state, kv::kMultiply, 4000000000, "#,###,###,###,###,###,###-", 4000000000,
              "#,###,###,###,###,###,###-");
}
BENCHMARK(BM_MultiplyDecimalDigits);

void BM_Divide(benchmark::State& state) {
    operation(state, kv::kDivide, 1000, "######9.99-", 7, "9.999");
}
BENCHMARK(BM_Divide);

} // namespace
