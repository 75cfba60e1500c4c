// Fuzz target: text to number and picture editing on arbitrary text and pictures. A fatal
// report (an overflow) is an answer, not a failure: the fatal hook leaves the input there.
// Checks: nothing is read or written outside the items (the sanitizers watch), the edited
// text fills exactly the picture's width, and a value edited through a wide picture of its own
// places converts back to itself.
#include <setjmp.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "fatal.h"
#include "globals.h"
#include "layout/item.h"
#include "numbers.h"

namespace {

jmp_buf g_fatal;
bool g_converting_back = false;
// A value that editing produced always converts back, so a report there is a finding.
[[noreturn]] void leave_input() {
    if (g_converting_back) __builtin_trap();
    longjmp(g_fatal, 1);
}

// An item in its own heap block of exactly its size, so any overrun is caught.
struct HeapItem {
    std::vector<uint8_t> bytes;
    uint8_t* value() { return bytes.data() + kv::descriptor::kSize; }
};

HeapItem make_item(uint8_t type, const std::string& body, uint64_t length, size_t extra = 0) {
    HeapItem h;
    h.bytes.assign(kv::descriptor::kSize, 0);
    h.bytes[kv::descriptor::kType] = type;
    kv::store_u64(h.bytes.data() + kv::descriptor::kLength, length);
    h.bytes.insert(h.bytes.end(), body.begin(), body.end());
    h.bytes.resize(h.bytes.size() + extra, ' ');
    return h;
}

HeapItem make_number(const std::string& picture) {
    std::string body(8, '\0');
    if (picture.empty()) {
        HeapItem h = make_item(kv::kNumber, body + std::string(26, ' '), 26);
        kv::store_i64(h.bytes.data() + kv::descriptor::kScale, 1);
        return h;
    }
    return make_item(kv::kNumber, body + picture, picture.size(), 26 - picture.size());
}

std::string take_picture(const uint8_t*& data, size_t& size, size_t length) {
    static const char kAlphabet[] = "9#.,-+ 9";
    std::string pic;
    while (pic.size() < length && size > 0) {
        pic += kAlphabet[*data % 8];
        ++data;
        --size;
    }
    return pic;
}

void check_round_trip(uint8_t* number) {
    kv::Item it(number);
    std::string wide(19, '#');
    if (it.no_of_places() > 0) wide += "." + std::string(it.no_of_places(), '9');
    wide += "-";
    HeapItem picture = make_item(kv::kWord, wide, wide.size());
    HeapItem text = make_item(kv::kWord, std::string(wide.size(), '*'), wide.size());
    kv::to_alpha({number, (uint64_t)picture.value(), wide.size()}, text.value(), 1, false);
    std::string pic(reinterpret_cast<char*>(it.picture()), it.length());
    HeapItem back = make_number(pic);
    g_converting_back = true;
    kv::add_fatal_hook(leave_input);
    kv::from_alpha(back.value(), {text.value(), 1, wide.size()});
    g_converting_back = false;
    if (kv::Item(back.value()).raw() != it.raw()) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    size_t target_length = data[0] % 27, edit_length = data[1] % 40, start = data[2] % 50;
    data += 3;
    size -= 3;
    std::string target_picture = take_picture(data, size, target_length);
    std::string edit_picture = take_picture(data, size, edit_length);
    std::string text(reinterpret_cast<const char*>(data), size);

    // Every item is made before a report can jump back here, so none is left behind.
    HeapItem number = make_number(target_picture);
    HeapItem word = make_item(kv::kWord, text.empty() ? " " : text, text.empty() ? 1 : text.size());
    HeapItem picture = make_item(kv::kWord, edit_picture, edit_picture.size());
    size_t out_length = edit_picture.size() / 2 + 1;
    HeapItem out = make_item(kv::kWord, std::string(out_length, '*'), out_length);
    HeapItem full =
        make_item(kv::kWord, std::string(edit_picture.size() + 1, '*'), edit_picture.size() + 1);
    if (setjmp(g_fatal) != 0) return 0;
    kv::add_fatal_hook(leave_input);
    kv::from_alpha(number.value(), {word.value(), 1, kv::Item(word.value()).length()});
    kv::to_alpha({number.value(), (uint64_t)picture.value(), edit_picture.size()}, out.value(),
                 start, false);
    kv::to_alpha({number.value(), (uint64_t)picture.value(), edit_picture.size()}, full.value(), 1,
                 true);
    if (kv::Item(full.value()).length() != edit_picture.size()) __builtin_trap();
    if (full.value()[edit_picture.size()] != '*') __builtin_trap();

    check_round_trip(number.value());
    kv::remove_fatal_hook(leave_input);
    return 0;
}
