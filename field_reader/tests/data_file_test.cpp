/*
 * Checks data_file by its two ways in: byte spans held in memory, and real files in a temporary
 * folder. The in-memory cases pin down which bytes read_char drops, delivers or stops at, and how
 * push_back and close affect the next read. The on-disk cases go through open and refill, so they
 * cover contents larger than one block, the running count of line ends, and the fatal_error
 * messages.
 */
#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "tests/bytes_of.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string read_all(field_reader::data_file& file) {
    std::string read;
    // The character stays an int until it is compared, so byte 255 is not mistaken for
    // end_of_file, which is -1.
    for (int c = file.read_char(); c != field_reader::data_file::end_of_file;
         c = file.read_char()) {
        read.push_back(static_cast<char>(c));
    }
    return read;
}

// A file in a fresh temporary folder, removed with the fixture.
class DataFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so the pattern must be a writable array.
        char pattern[] = "/tmp/data_file_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/sample.dat";
    }
    void TearDown() override {
        // The file goes first, because rmdir removes only an empty folder.
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }
    void write(const std::string& contents) {
        std::FILE* out = std::fopen(path_.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(contents.data(), 1, contents.size(), out);
        std::fclose(out);
    }
    std::string folder_;
    std::string path_;
};

TEST(DataFile, DropsCarriageReturnsAndKeepsEveryOtherByte) {
    // The length is explicit because the literal holds a zero byte, which would otherwise end the
    // string.
    const std::string text = std::string("a\r\nb\0\xff\x7f\r", 8) + "c";
    field_reader::data_file file("t", bytes_of(text));
    EXPECT_EQ(read_all(file), std::string("a\nb\0\xff\x7f", 6) + "c");
}

TEST(DataFile, CtrlZEndsTheFileForGood) {
    // The literal is split because "c" and "d" are hex digits and would be read as part of the \x
    // escape.
    const std::string text = std::string("ab\x1a") + "cd";
    field_reader::data_file file("t", bytes_of(text));
    EXPECT_EQ(read_all(file), "ab");
    EXPECT_EQ(file.read_char(), field_reader::data_file::end_of_file);
    EXPECT_EQ(file.read_char(), field_reader::data_file::end_of_file);
}

TEST(DataFile, PushedBackCharacterComesNext) {
    const std::string text = "xy";
    field_reader::data_file file("t", bytes_of(text));
    const int first = file.read_char();
    file.push_back(first);
    EXPECT_EQ(file.read_char(), 'x');
    EXPECT_EQ(file.read_char(), 'y');
    file.push_back(field_reader::data_file::end_of_file);
    EXPECT_EQ(file.read_char(), field_reader::data_file::end_of_file);
}

TEST(DataFile, ClosedFileYieldsTheEnd) {
    const std::string text = "xy";
    field_reader::data_file file("t", bytes_of(text));
    file.close();
    EXPECT_EQ(file.read_char(), field_reader::data_file::end_of_file);
}

TEST_F(DataFileOnDisk, ReadsAcrossBlockBoundaries) {
    std::string contents;
    // 200000 letters and 200 two-byte line ends make 200400 bytes, more than three blocks of
    // 65536.
    for (int i = 0; i < 200000; ++i) {
        contents.push_back(static_cast<char>('a' + i % 26));
        if (i % 1000 == 999) {
            contents += "\r\n";
        }
    }
    write(contents);
    std::string expected;
    for (char c : contents) {
        if (c != '\r') {
            expected.push_back(c);
        }
    }
    field_reader::data_file file(path_.c_str());
    EXPECT_EQ(read_all(file), expected);
}

// Line ends are counted as they are delivered: across block boundaries, without the
// carriage returns, without a pushed-back one, and not past a Ctrl-Z.
TEST_F(DataFileOnDisk, CountsTheLineEndsDelivered) {
    std::string contents;
    for (int line = 0; line < 30000; ++line) {
        contents += "12345\r\n";  // 7 bytes, so lines straddle the 64 KiB blocks
    }
    // Only the line end before byte 26 is delivered, so the total is 30000 + 1.
    contents += "x\n\x1a\n\n";
    write(contents);
    field_reader::data_file file(path_.c_str());
    std::size_t delivered = 0;
    for (int c = file.read_char(); c != field_reader::data_file::end_of_file;
         c = file.read_char()) {
        if (c == '\n') {
            ++delivered;
            file.push_back(c);
            EXPECT_EQ(file.line_ends_read(), delivered - 1);
            EXPECT_EQ(file.read_char(), '\n');
        }
        ASSERT_EQ(file.line_ends_read(), delivered);
    }
    EXPECT_EQ(delivered, 30001u);
    EXPECT_EQ(file.line_ends_read(), 30001u);
    // close adds the current block's count to the total before it drops the block, so the count
    // survives.
    file.close();
    EXPECT_EQ(file.line_ends_read(), 30001u);
}

TEST_F(DataFileOnDisk, MissingFileIsFatal) {
    try {
        field_reader::data_file file(path_.c_str());
        ADD_FAILURE() << "opened a missing file";
    } catch (const program_entry::fatal_error& failure) {
        EXPECT_EQ(std::string(failure.what()), path_ + ": cannot open: No such file or directory");
    }
}

TEST_F(DataFileOnDisk, UnreadableFileIsFatalNotEmpty) {
    // Opening a folder read-only succeeds on Linux; the first read is what fails, so the error
    // comes from refill.
    field_reader::data_file folder(folder_.c_str());
    try {
        folder.read_char();
        ADD_FAILURE() << "read a folder as an empty file";
    } catch (const program_entry::fatal_error& failure) {
        EXPECT_EQ(std::string(failure.what()), folder_ + ": cannot read: Is a directory");
    }
}

}  // namespace
