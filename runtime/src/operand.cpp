/*
 * Turns the operands of compiled code into (item, start, length) triples, moving out-of-range
 * positions and lengths back into range instead of reporting them. Source operands are built from
 * a record, and words then pass through the source rules. A destination start is resolved on its
 * own, because the answer depends on how many bytes are to be placed.
 */
#include "operand.h"

namespace kv {

void resolve_source(Operand& op) {
    Item it(op.item);
    if (!it.is_word()) return;
    uint64_t len = it.length();
    uint64_t start = op.start;
    if (start == 0 || start >= kPositionLimit) start = 1;
    if (start > len) start = len;
    uint64_t rest = len - start + 1;
    int64_t want = (int64_t)op.length;
    uint64_t count;
    if (want <= 0)
        count = rest;
    else if ((uint64_t)want >= kPositionLimit)
        count = 1;
    else
        count = (uint64_t)want;
    // In a 10-byte word, start 8 with length 5 leaves a rest of 3, so 3 bytes are used.
    if (count > rest) count = rest;
    op.start = start;
    op.length = count;
}

uint64_t resolve_destination_start(uint64_t start, uint64_t length, uint64_t n) {
    if ((int64_t)start <= 0 || start >= kPositionLimit) return 1;
    // A start past the end right-aligns the bytes: length 10 and n 4 give 7, so bytes 7 to 10 are
    // filled.
    if (start > length) return n >= length ? 1 : length - n + 1;
    return start;
}

Operand source_operand(const OperandRecord& rec) {
    Item it(rec.item);
    if (it.is_number()) {
        if (rec.count >= 2 && rec.second) {
            Item picture(rec.second);
            return {rec.item, (uint64_t)rec.second, picture.length()};
        }
        return {rec.item, 0, 0};
    }
    Operand op{rec.item, 1, it.length()};
    if (rec.count >= 2 && rec.second) op.start = load_u64(rec.second);
    if (rec.count >= 3 && rec.third) op.length = load_u64(rec.third);
    resolve_source(op);
    return op;
}

} // namespace kv

KV_ENTRY void _VALIDATE_SRC(kv::Operand* op) {
    kv::resolve_source(*op);
}

KV_ENTRY void _VALIDATE_DST(kv::Operand* op, uint64_t n) {
    op->start = kv::resolve_destination_start(op->start, kv::Item(op->item).length(), n ? n : 1);
}

KV_ENTRY void No_Assist(const kv::OperandRecord* rec, kv::Operand* out) {
    *out = kv::source_operand(*rec);
}
