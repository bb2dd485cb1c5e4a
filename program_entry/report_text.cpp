// The report into a text: what the pictures and the tests print into. Apart from
// report.cpp, so that the programs, which never make one, do not link it.
#include "program_entry/report.hpp"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace program_entry {

namespace {

// Appends the formatted line to `text`. Most lines fit the small buffer; a longer one
// is formatted a second time, right into the text.
void append_formatted(std::string& text, const char* format, std::va_list arguments) {
    char line[256];
    std::va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    if (length < 0) {
        va_end(again);
        throw std::runtime_error("a report line could not be formatted");
    }
    const auto size = static_cast<std::size_t>(length);
    if (size < sizeof line) {
        text.append(line, size);
    } else {
        const std::size_t start = text.size();
        text.resize(start + size + 1);
        std::vsnprintf(text.data() + start, size + 1, format, again);
        text.resize(start + size);
    }
    va_end(again);
}

}  // namespace

report::report(std::string& text) : text_(&text), append_(append_formatted) {}

}  // namespace program_entry
