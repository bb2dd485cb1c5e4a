#include "field_reader/data_file.hpp"

#include "program_entry/program_entry.hpp"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

namespace field_reader {

namespace {

std::string with_reason(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// The constructors' precondition, checked before the name is copied.
const char* checked_name(const char* name) {
    assert(name != nullptr);
    return name;
}

std::size_t count_line_ends(const unsigned char* first, const unsigned char* last) {
    std::size_t count = 0;
    // Whole chunks first: a loop of fixed length with a byte-wide sum, which the
    // compiler turns into vector compares and adds, so counting a block costs well
    // under a hundredth of reading it. 240 is the largest multiple of 16 whose count
    // fits a byte.
    constexpr std::ptrdiff_t chunk = 240;
    while (last - first >= chunk) {
        std::uint8_t in_chunk = 0;
        for (std::ptrdiff_t at = 0; at < chunk; ++at) {
            in_chunk = static_cast<std::uint8_t>(in_chunk + (first[at] == '\n' ? 1 : 0));
        }
        count += in_chunk;
        first += chunk;
    }
    return count + static_cast<std::size_t>(std::count(first, last, '\n'));
}

}  // namespace

// The block is left uninitialised, since every byte is read into before it is used:
// a plain new[] of bytes, as std::make_unique_for_overwrite would give, which clang's
// libc++ 14 does not have.
data_file::data_file(const char* name)
    : name_(checked_name(name)), block_(new unsigned char[block_size]) {
    do {
#ifdef _WIN32
        // Binary: the bytes come unchanged, carriage returns and Ctrl-Z included,
        // and the reader below drops and stops at them itself, as on Linux.
        descriptor_ = ::open(name, O_RDONLY | O_BINARY | O_NOINHERIT);
#else
        descriptor_ = ::open(name, O_RDONLY | O_CLOEXEC);
#endif
    } while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) {
        throw program_entry::fatal_error(name_, with_reason("cannot open", errno));
    }
}

data_file::data_file(const char* name, std::span<const unsigned char> bytes)
    : name_(checked_name(name)),
      next_(bytes.data()),
      limit_(bytes.data() + bytes.size()),
      block_start_(bytes.data()) {}

data_file::~data_file() {
    close();
}

void data_file::push_back(int character) {
    assert(character >= end_of_file && character <= 255);
    assert(pushed_ == nothing_pushed);
    if (character != end_of_file) {
        pushed_ = character;
    }
}

void data_file::close() {
    // The block goes, so what it delivered is counted now; a pushed-back character is
    // dropped undelivered.
    line_ends_before_block_ = line_ends_read();
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    block_.reset();
    ended_ = true;
    block_start_ = next_ = limit_ = nullptr;
    pushed_ = nothing_pushed;
}

std::size_t data_file::line_ends_read() const {
    const std::size_t pushed_line_end = pushed_ == '\n' ? 1 : 0;
    return line_ends_before_block_ + count_line_ends(block_start_, next_) - pushed_line_end;
}

// Loads the next block; false at the end of the file. The file is read in large
// blocks so that reading a character costs no system call. A failing read is fatal:
// taking it for the end would report a damaged read as a complete one.
bool data_file::refill() {
    // Called only when the block is used up: its line ends are counted once, here,
    // rather than one by one in read_char.
    line_ends_before_block_ += count_line_ends(block_start_, limit_);
    block_start_ = limit_;
    if (ended_ || descriptor_ < 0) {
        ended_ = true;
        return false;
    }
    ssize_t count;
    do {
        count = ::read(descriptor_, block_.get(), block_size);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        throw program_entry::fatal_error(name_, with_reason("cannot read", errno));
    }
    if (count == 0) {
        ended_ = true;
        return false;
    }
    block_start_ = next_ = block_.get();
    limit_ = next_ + count;
    return true;
}

}  // namespace field_reader
