// A scratch folder per test and small helpers for the file library's tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "fields/fields.h"
#include "files/files.h"
#include "globals.h"
#include "item_builder.h"

class FileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kv_files_XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    void TearDown() override {
        std::system(("rm -rf " + folder_).c_str());
        // Other tests expect the runtime's globals as a program starts with them.
        kv::return_code().set_raw(0);
    }

    std::string path(const std::string& name) const { return folder_ + "/" + name; }

    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void put_contents(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A FileVariable of the kind for a file in the scratch folder.
    kv::FileVariable file(uint8_t kind, const std::string& name) {
        return kv::FileVariable(items_.file(kind, path(name)));
    }

    // Writes one line of words (each at its own length) to an open line file.
    void write_line(kv::FileVariable f, const std::vector<std::string>& words) {
        kv::begin_fields();
        for (const std::string& w : words)
            kv::add_field(f, kv::whole(items_.word(w)));
        kv::end_line(f);
        kv::file_write(f, nullptr);
    }

    std::string folder_;
    ItemBuilder items_;
};
