#include "program_entry/report.hpp"

#include <cassert>
#include <cstdarg>
#include <cstddef>
#include <stdexcept>

namespace program_entry {

void report::print(const char* format, ...) {
    assert(format != nullptr);
    std::va_list arguments;
    va_start(arguments, format);
    if (stream_ != nullptr) {
        std::vfprintf(stream_, format, arguments);
        va_end(arguments);
        return;
    }
    // Most lines fit the small buffer; a longer one is formatted a second time, right
    // into the text.
    char line[256];
    std::va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length < 0) {
        va_end(again);
        throw std::runtime_error("a report line could not be formatted");
    }
    const auto size = static_cast<std::size_t>(length);
    if (size < sizeof line) {
        text_->append(line, size);
    } else {
        const std::size_t start = text_->size();
        text_->resize(start + size + 1);
        std::vsnprintf(text_->data() + start, size + 1, format, again);
        text_->resize(start + size);
    }
    va_end(again);
}

}  // namespace program_entry
