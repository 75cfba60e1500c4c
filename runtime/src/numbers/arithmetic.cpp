// Assignment and the four operations between numbers of different scales. Both operands are
// copied into work numbers, brought to a common scale, combined, and only the final value is
// stored into the target.
#include "fatal.h"
#include "numbers.h"
#include "numbers/decimal_product.h"
#include "numbers/wide.h"
#include "numbers/work_number.h"

namespace kv {
namespace {

// Multiply works at the product of both scales unless that product leaves 63 bits, in which
// case the decimal method takes over.
bool align_for_multiply(WorkNumber& result, const WorkNumber& operand) {
    int64_t product;
    if (__builtin_mul_overflow(result.scale, operand.scale, &product)) return true;
    result.scale = product;
    result.places = (uint8_t)(result.places + operand.places);
    return false;
}

// Answers true when the product was formed in decimal digits at the target's scale already.
bool multiply(WorkNumber& result, const WorkNumber& operand, bool decimal) {
    bool negative = (result.value < 0) != (operand.value < 0);
    uint64_t a = magnitude(result.value), b = magnitude(operand.value);
    unsigned __int128 product = (unsigned __int128)a * b;
    if (!decimal && (product >> 64) == 0 && (uint64_t)product <= kMaxMagnitude) {
        result.value = with_sign((uint64_t)product, negative);
        return false;
    }
    uint64_t m = decimal_product(product, operand.places, result.digits);
    result.value = with_sign(m, negative);
    return true;
}

// The next decimal digit of the quotient; the remainder carries on to the digit after it.
uint64_t next_digit(uint64_t& remainder, uint64_t divisor) {
    unsigned __int128 scaled = (unsigned __int128)remainder * 10;
    return divide_wide((uint64_t)(scaled >> 64), (uint64_t)scaled, divisor, &remainder);
}

// Long division to the target's scale: one extra digit per decimal place of the divisor, then
// one more to round half up.
void divide(WorkNumber& result, const WorkNumber& operand) {
    if (operand.value == 0) fatal_message(Message::err02);
    bool negative = (result.value < 0) != (operand.value < 0);
    uint64_t dividend = magnitude(result.value), divisor = magnitude(operand.value);
    uint64_t quotient = dividend / divisor, remainder = dividend % divisor;
    for (uint8_t i = 0; i < operand.places; ++i) {
        if (quotient > kMaxMagnitude / 10) fatal_message(Message::err02);
        quotient = quotient * 10 + next_digit(remainder, divisor);
        if (quotient > kMaxMagnitude) fatal_message(Message::err02);
    }
    if (next_digit(remainder, divisor) >= 5) {
        if (quotient == kMaxMagnitude) fatal_message(Message::err02);
        ++quotient;
    }
    result.value = with_sign(quotient, negative);
}

// Drops the places the target does not hold, half up and away from zero.
int64_t round_to_places(const WorkNumber& result, uint8_t target_places) {
    if (result.places <= target_places) return result.value;
    unsigned surplus = result.places - target_places;
    if (surplus > 20) return 0;
    uint64_t m = magnitude(result.value) / kPow10[surplus - 1];
    uint64_t first_dropped = m % 10;
    m /= 10;
    if (first_dropped >= 5) ++m;
    return with_sign(m, result.value < 0);
}

// Checks the operands, computes scales on first use and fills the work numbers.
void prepare(const Item& target, const Operand& source, WorkNumber& result, WorkNumber& operand) {
    Item from(source.item);
    if (target.raw() == INT64_MIN || from.raw() == INT64_MIN) fatal_message(Message::err05);
    if (target.no_of_digits() == 0) compute_scale(target.value(), nullptr, 0);
    result = work_copy(target);
    if (from.no_of_digits() == 0)
        compute_scale(source.item, source.start ? (const uint8_t*)source.start : nullptr,
                      source.length);
    operand = work_copy(from);
}

} // namespace

void number_operation(int64_t code, uint8_t* target_item, const Operand& source) {
    Item target(target_item);
    if (!target.is_number()) fatal_message(Message::err03);
    if (!source.view().is_number()) {
        if (code != kEquals) fatal_message(Message::err04);
        from_alpha(target_item, source);
        return;
    }
    if (target.picture()[0] == ' ') fatal_message(Message::err06);

    WorkNumber result, operand;
    prepare(target, source, result, operand);
    bool at_target_scale = false;
    switch (code) {
    case kAdd:
    case kSubtract:
    case kEquals:
        align_scales(result, operand);
        if (code == kEquals)
            result.value = operand.value;
        else if (code == kAdd ? __builtin_add_overflow(result.value, operand.value, &result.value)
                              : __builtin_sub_overflow(result.value, operand.value, &result.value))
            fatal_message(Message::err02);
        break;
    case kMultiply:
        at_target_scale = multiply(result, operand, align_for_multiply(result, operand));
        break;
    default:
        divide(result, operand);
        at_target_scale = true;
        break;
    }
    target.set_raw(at_target_scale ? result.value : round_to_places(result, target.no_of_places()));
}

} // namespace kv
