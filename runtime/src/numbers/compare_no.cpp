#include "numbers.h"
#include "numbers/work_number.h"

namespace kv {
namespace {

const uint8_t* given_picture(const Operand& number) {
    return number.start ? (const uint8_t*)number.start : nullptr;
}

} // namespace

int compare_numbers(const Operand& a, const Operand& b) {
    // Both scales are recomputed on every comparison, from the picture given with each.
    compute_scale(a.item, given_picture(a), a.length);
    compute_scale(b.item, given_picture(b), b.length);
    WorkNumber left = work_copy(Item(a.item)), right = work_copy(Item(b.item));
    align_scales(right, left);
    if (left.value < right.value) return -1;
    return left.value > right.value ? 1 : 0;
}

} // namespace kv
