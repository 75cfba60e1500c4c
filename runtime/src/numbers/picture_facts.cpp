#include "numbers/picture_facts.h"

#include "layout/bytes.h"

namespace kv {
namespace {

// Pictures are kept in sets of four by their address, enough for the pictures a program's inner
// loops go through; a set that is full gives up its pictures in turn.
constexpr uint64_t kSetBits = 4;
constexpr uint64_t kSets = 1u << kSetBits;
constexpr uint64_t kWays = 4;
constexpr uint64_t kPieces = kFactsMaxLength / 8;

// The picture's text as four eight-byte pieces, unused ones 0: a picture of 8 or more gives
// its first 8 bytes, its last 8 (overlapping the others) and the 8 after the first when it is
// longer than 16 and the 8 after those when longer than 24; a shorter one its bytes.
struct Text {
    uint64_t piece[kPieces];
};

struct KeptPicture {
    const uint8_t* at = nullptr;
    uint64_t length = 0;
    Text text = {};
    PictureFacts facts;
};
KeptPicture g_kept[kSets][kWays];
uint8_t g_next_way[kSets];

bool is_separator(uint8_t c) {
    return c == '.' || c == ',';
}

Text text_of(const uint8_t* picture, uint64_t length) {
    Text t{};
    if (length >= 8) {
        t.piece[0] = load_u64(picture);
        t.piece[3] = load_u64(picture + length - 8);
        if (length > 16) t.piece[1] = load_u64(picture + 8);
        if (length > 24) t.piece[2] = load_u64(picture + 16);
    } else if (length >= 4) {
        uint32_t head, tail;
        __builtin_memcpy(&head, picture, 4);
        __builtin_memcpy(&tail, picture + length - 4, 4);
        t.piece[0] = head | (uint64_t)tail << 32;
    } else {
        for (uint64_t i = 0; i < length; ++i)
            t.piece[0] |= (uint64_t)picture[i] << (8 * i);
    }
    return t;
}

// Whether the picture still has the text kept for it, of the same length.
bool same_text(const Text& kept, const uint8_t* picture, uint64_t length) {
    if (length < 8) return kept.piece[0] == text_of(picture, length).piece[0];
    uint64_t changed = (load_u64(picture) ^ kept.piece[0]) |
                       (load_u64(picture + length - 8) ^ kept.piece[3]);
    if (length > 16) changed |= load_u64(picture + 8) ^ kept.piece[1];
    if (length > 24) changed |= load_u64(picture + 16) ^ kept.piece[2];
    return changed == 0;
}

void read_for_editing(const uint8_t* picture, uint64_t w, PictureFacts& f) {
    f.has_sign = picture[w - 1] != '9';
    uint64_t body = f.has_sign ? w - 1 : w;
    for (uint64_t i = 0; i < body; ++i)
        f.zero_text[i] = is_separator(picture[i]) ? picture[i] : '0';
    if (f.has_sign) f.zero_text[w - 1] = '+';

    // Right to left, so that places count from the units.
    uint64_t i = body, place = 0;
    f.run_count = 0;
    while (i > 0) {
        if (is_separator(picture[i - 1])) {
            --i;
            continue;
        }
        uint64_t end = i;
        while (i > 0 && !is_separator(picture[i - 1]))
            --i;
        f.runs[f.run_count++] = {(uint8_t)i, (uint8_t)(end - i), (uint8_t)place};
        for (uint64_t k = end; k > i; --k)
            f.at_place[place++] = (uint8_t)(k - 1);
    }
    f.positions = (uint8_t)place;

    f.first_point = (uint8_t)(w - 1);
    for (uint64_t k = 0; k + 1 < w; ++k)
        if (picture[k] == '.') {
            f.first_point = (uint8_t)k;
            break;
        }
    f.blanks = 0;
    for (uint64_t k = 0; k + 1 < w; ++k)
        if (picture[k] == '#' || (k > 0 && picture[k - 1] == '#')) f.blanks |= 1u << k;
}

// Out of line, so that the check that serves nearly every call stays short.
[[gnu::noinline]] const PictureFacts* keep(KeptPicture& slot, const uint8_t* picture,
                                           uint64_t length) {
    slot.at = picture;
    slot.length = length;
    slot.text = text_of(picture, length);
    slot.facts.count = count_picture(picture, length);
    read_for_editing(picture, length, slot.facts);
    return &slot.facts;
}

} // namespace

PictureCount count_picture(const uint8_t* picture, uint64_t length) {
    PictureCount count;
    for (uint64_t i = length; i > 0; --i) {
        uint8_t c = picture[i - 1];
        if (c == '-' || c == '+' || c == ',') continue;
        if (c == '.')
            count.places = count.digits;
        else
            ++count.digits;
    }
    return count;
}

const PictureFacts* picture_facts(const uint8_t* picture, uint64_t length) {
    if (length == 0 || length > kFactsMaxLength) return nullptr;
    uint64_t set = ((uintptr_t)picture * 0x9e3779b97f4a7c15ull) >> (64 - kSetBits);
    KeptPicture* ways = g_kept[set];
    for (uint64_t way = 0; way < kWays; ++way) {
        KeptPicture& kept = ways[way];
        if (kept.at == picture && kept.length == length) {
            if (same_text(kept.text, picture, length)) return &kept.facts;
            return keep(kept, picture, length);
        }
    }
    uint8_t& next = g_next_way[set];
    KeptPicture& taken = ways[next];
    next = (uint8_t)((next + 1) % kWays);
    return keep(taken, picture, length);
}

} // namespace kv
