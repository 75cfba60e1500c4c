// libFuzzer target: any file content read as a line file of any kind, line by line, each line
// taken apart into numbers and words at their widths (and beyond the line's end), then into a
// record. The file position after every line must be just past its terminator.
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#include "../tests/unit/item_builder.h"
#include "fields/fields.h"
#include "files/files.h"
#include "globals.h"
#include "words/words.h"

namespace {

const uint8_t kKinds[] = {kv::kCsvLines, kv::kLfLines, kv::kNullLines, ';'};

struct Items {
    ItemBuilder builder;
    uint8_t* file = builder.file(kv::kCsvLines, "fuzz");
    uint8_t* id = builder.number(0, "99999");
    uint8_t* name = builder.word("", 20);
    uint8_t* amount = builder.number(0, "#####9.99-");
    uint8_t* code = builder.word("", 3);
    uint8_t* record = builder.record(
        {ItemBuilder::num("9999"), ItemBuilder::text(7), ItemBuilder::num("##,##9.99")});
    int fd = memfd_create("fuzz", 0);
};

Items& items() {
    static Items* all = new Items;
    return *all;
}

void check(bool holds) {
    if (!holds) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Items& it = items();
    kv::FileVariable file(it.file);
    file.set_kind(kKinds[data[0] % sizeof kKinds]);
    check(ftruncate(it.fd, 0) == 0);
    check(pwrite(it.fd, data + 1, size - 1, 0) == (ssize_t)(size - 1));
    check(lseek(it.fd, 0, SEEK_SET) == 0);
    file.set_handle((uint64_t)it.fd);
    uint64_t consumed = 0;
    for (int line = 0; line < 10000; ++line) {
        kv::file_read(file, kv::Operand{});
        if (file.status().raw() == kv::kStatusEndOfFile) break;
        uint64_t length = (uint64_t)file.read_length().raw();
        consumed += length + 1;
        check(length <= kv::kRecordBufferSize);
        check((uint64_t)lseek(it.fd, 0, SEEK_CUR) == (consumed < size ? consumed : size - 1));
        for (uint8_t* item : {it.id, it.name, it.amount, it.code, it.name, it.amount})
            kv::take_field(file, kv::whole(item));
        kv::take_field(file, kv::Operand{it.name, 3, 5});
        kv::words(kv::kStringToRecord, kv::Operand{it.record, 0, 0},
                  kv::Destination{w_RecordBuffer, 1}, nullptr);
    }
    kv::return_code().set_raw(0);
    return 0;
}
