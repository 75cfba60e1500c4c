// Number editing and text conversion, by the runtime's number library.
#include "port.h"

#include "numbers.h"
#include "numbers/local_number.h"

namespace ledger::port {

void edit(uint8_t* number, uint8_t* word, uint64_t start) {
    kv::to_alpha(kv::Operand{number, 0, 0}, word, start, false);
}

void convert(uint8_t* number, uint8_t* word) {
    kv::from_alpha(number, kv::whole(word));
}

namespace {

// The target is both the first operand and the place of the result, so a subtract leaves target
// minus source there.
void operate(int64_t code, Number target, uint8_t* source) {
    kv::number_operation(code, target.value(), kv::Operand{source, 0, 0});
}

} // namespace

void assign(Number target, Number source) {
    operate(kv::kEquals, target, source.value());
}

void add(Number target, Number source) {
    operate(kv::kAdd, target, source.value());
}

void subtract(Number target, Number source) {
    operate(kv::kSubtract, target, source.value());
}

void divide(Number target, int64_t divisor) {
    // The operation takes number items, so the divisor gets one that lives for the call. Its
    // picture has no decimal places, so a raw 12 means 12, not 0.12.
    kv::LocalNumber whole("-999999999999999999");
    kv::Item(whole.value()).set_raw(divisor);
    operate(kv::kDivide, target, whole.value());
}

} // namespace ledger::port
