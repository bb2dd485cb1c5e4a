#include "field_reader/data_file.hpp"

#include "program_entry/program_entry.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

namespace {

std::string with_reason(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

}  // namespace

data_file::data_file(const char* name)
    : name_(name), block_(std::make_unique_for_overwrite<unsigned char[]>(block_size)) {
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
        throw fatal_error(name_, with_reason("cannot open", errno));
    }
}

data_file::data_file(const char* name, std::span<const unsigned char> bytes)
    : name_(name), next_(bytes.data()), limit_(bytes.data() + bytes.size()) {}

data_file::~data_file() {
    close();
}

void data_file::push_back(int character) {
    if (character != end_of_file) {
        pushed_ = character;
    }
}

void data_file::close() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    block_.reset();
    ended_ = true;
    next_ = limit_ = nullptr;
    pushed_ = nothing_pushed;
}

// Loads the next block; false at the end of the file. A failing read is fatal: taking
// it for the end would report a damaged read as a complete one.
bool data_file::refill() {
    if (ended_ || descriptor_ < 0) {
        ended_ = true;
        return false;
    }
    ssize_t count;
    do {
        count = ::read(descriptor_, block_.get(), block_size);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        throw fatal_error(name_, with_reason("cannot read", errno));
    }
    if (count == 0) {
        ended_ = true;
        return false;
    }
    next_ = block_.get();
    limit_ = next_ + count;
    return true;
}
