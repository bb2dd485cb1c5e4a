// The Data-file layer: a named text file read one character at a time, with room to
// push one character back.
//
// Text reading drops every carriage return (byte 13), and a byte 26 (Ctrl-Z) ends the
// file exactly as its physical end does. Once the end is reached every further read
// yields `end_of_file`. Every other byte, 0 to 255, is delivered as it stands.
//
// The file is read in large blocks, so reading a character costs no system call.
// A file that cannot be opened, or that fails while being read, throws fatal_error
// (program_entry.hpp) carrying the file's name; nothing is printed here.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

class data_file {
public:
    static constexpr int end_of_file = -1;

    // Opens the file `name` in the current folder for reading.
    explicit data_file(const char* name);
    // Reads `bytes` as if they were the file's contents; nothing is opened. The bytes
    // must outlive the object. `name` appears in messages only.
    data_file(const char* name, std::span<const unsigned char> bytes);
    ~data_file();

    data_file(const data_file&) = delete;
    data_file& operator=(const data_file&) = delete;

    // The next character, 0 to 255, or end_of_file.
    int read_char();
    // Makes `character` the next one read_char yields. One character can be pushed
    // back at a time; pushing back end_of_file changes nothing.
    void push_back(int character);
    // Closes the file; every later read yields end_of_file.
    void close();

    const std::string& name() const { return name_; }

private:
    static constexpr int nothing_pushed = -2;
    static constexpr std::size_t block_size = std::size_t{64} * 1024;

    bool refill();

    std::string name_;
    int descriptor_ = -1;
    const unsigned char* next_ = nullptr;
    const unsigned char* limit_ = nullptr;
    int pushed_ = nothing_pushed;
    bool ended_ = false;
    std::unique_ptr<unsigned char[]> block_;
};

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
            ended_ = true;
            next_ = limit_;
            return end_of_file;
        }
        return character;
    }
}
