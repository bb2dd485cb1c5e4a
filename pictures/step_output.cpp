/*
 * Gathers printed output in a temporary file and returns it piecewise: each take() reads from
 * taken_, where the previous piece ended, up to the current write position.
 */
#include "pictures/step_output.hpp"

#include "program_entry/program_entry.hpp"

#include <cerrno>
#include <cstring>

namespace pictures {

step_output::step_output() : stream_(std::tmpfile()) {
    if (stream_ == nullptr) {
        throw program_entry::fatal_error("step output",
                                         std::string("cannot open: ") + std::strerror(errno));
    }
}

step_output::~step_output() {
    std::fclose(stream_);
}

std::string step_output::take() {
    // With taken_ at 80 and the position at 120, 40 bytes are read from offset 80.
    const long end = std::ftell(stream_);
    if (end < 0 || std::fseek(stream_, taken_, SEEK_SET) != 0) {
        throw program_entry::fatal_error("step output",
                                         std::string("cannot read: ") + std::strerror(errno));
    }
    std::string text(static_cast<std::size_t>(end - taken_), '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), stream_);
    // Returning to the end makes later prints append, and C requires repositioning between reading
    // and writing.
    if (got != text.size() || std::fseek(stream_, end, SEEK_SET) != 0) {
        throw program_entry::fatal_error("step output", "cannot read back what was printed");
    }
    taken_ = end;
    return text;
}

}  // namespace pictures
