// The Data-file layer: a named text file read one character at a time, with room to
// push one character back.
//
// Text reading drops every carriage return (byte 13), and a byte 26 (Ctrl-Z) ends the
// file exactly as its physical end does. Once the end is reached every further read
// yields `end_of_file`. Every other byte, 0 to 255, is delivered as it stands.
//
// The file keeps count of the line ends (byte 10) it has delivered, so that a reader
// can say on which line a fault stands; a line end pushed back is not counted until it
// is read again.
//
// Failure contract: a file that cannot be opened, or that fails while being read,
// throws fatal_error (program_entry.hpp) with "FILE: cannot open: CAUSE" or
// "FILE: cannot read: CAUSE"; nothing is printed here.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace field_reader {

class data_file {
public:
    static constexpr int end_of_file = -1;

    // Opens the file `name` in the current folder for reading.
    // REQUIRES: name != nullptr.
    explicit data_file(const char* name);
    // Reads `bytes` as if they were the file's contents; nothing is opened. `name`
    // appears in messages only.
    // REQUIRES: name != nullptr; the bytes outlive the object.
    data_file(const char* name, std::span<const unsigned char> bytes);
    ~data_file();

    data_file(const data_file&) = delete;
    data_file& operator=(const data_file&) = delete;

    // The next character, 0 to 255, or end_of_file.
    int read_char();
    // Makes `character` the next one read_char yields; pushing back end_of_file
    // changes nothing.
    // REQUIRES: `character` is end_of_file or the character read_char yielded last,
    // and nothing is pushed back already.
    void push_back(int character);
    // Closes the file; every later read yields end_of_file. Cannot fail.
    void close();

    const std::string& name() const { return name_; }

    // How many line ends read_char has delivered, less one that is pushed back.
    std::size_t line_ends_read() const;

private:
    static constexpr int nothing_pushed = -2;
    static constexpr std::size_t block_size = std::size_t{64} * 1024;

    bool refill();

    std::string name_;
    int descriptor_ = -1;
    // The characters of the current block: [block_start_, next_) are delivered,
    // [next_, limit_) are still to come. read_char uses only next_, limit_ and
    // pushed_, which stand together.
    const unsigned char* next_ = nullptr;
    const unsigned char* limit_ = nullptr;
    int pushed_ = nothing_pushed;
    bool ended_ = false;
    std::unique_ptr<unsigned char[]> block_;
    const unsigned char* block_start_ = nullptr;
    // Line ends of the blocks before the current one.
    std::size_t line_ends_before_block_ = 0;
};

// Inline, and free of any per-character bookkeeping beyond the two tests below,
// because every field of every Data file passes through here.
inline int data_file::read_char() {
    if (pushed_ != nothing_pushed) {
        const int character = pushed_;
        pushed_ = nothing_pushed;
        return character;
    }
    for (;;) {
        if (next_ == limit_ && !refill()) {
            return end_of_file;
        }
        const unsigned char character = *next_++;
        if (character == 13) {
            continue;
        }
        if (character == 26) {
            // The rest of the block is cut off, so it is neither read nor counted.
            ended_ = true;
            limit_ = next_;
            return end_of_file;
        }
        return character;
    }
}

}  // namespace field_reader
