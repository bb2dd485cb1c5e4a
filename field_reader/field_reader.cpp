#include "field_reader/field_reader.hpp"

#include "field_reader/program_entry.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t longest_field = 7;

bool is_white_space(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

// Index of the first character that is not white space.
std::size_t skip_white_space(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && is_white_space(text[at])) {
        ++at;
    }
    return at;
}

// The field's text up to its terminating zero.
std::string_view field_contents(const field_text& field) {
    return {field.characters, std::strlen(field.characters)};
}

}  // namespace

field_text read_field(data_file& file) {
    field_text field;
    int character;
    do {
        character = file.read_char();
    } while (character == ' ');

    std::size_t length = 0;
    for (;;) {
        if (character == data_file::end_of_file) {
            throw fatal_error(file.name(), "file ends inside a field");
        }
        field.characters[length++] = static_cast<char>(character);
        if (length > longest_field) {
            throw fatal_error(file.name(), "field longer than 7 characters");
        }
        character = file.read_char();
        if (character == ' ' || character == '\n') {
            return field;
        }
    }
}

double convert_real(std::string_view text) {
    // Find the longest prefix that forms a decimal number, then let strtod round it.
    std::size_t at = skip_white_space(text);
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t digits = 0;
    while (at < text.size() && is_digit(text[at])) {
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && is_digit(text[at])) {
            ++at;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (exponent < text.size() && is_digit(text[exponent])) {
            while (exponent < text.size() && is_digit(text[exponent])) {
                ++exponent;
            }
            at = exponent;
        }
    }
    char number[16] = {};
    const std::size_t length = std::min(at - start, sizeof number - 1);
    std::memcpy(number, text.data() + start, length);
    return std::strtod(number, nullptr);
}

std::int16_t convert_integer(std::string_view text) {
    std::size_t at = skip_white_space(text);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Accumulate modulo 65536; unsigned arithmetic wraps by definition.
    std::uint16_t value = 0;
    while (at < text.size() && is_digit(text[at])) {
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(text[at] - '0'));
        ++at;
    }
    if (negative) {
        value = static_cast<std::uint16_t>(0u - value);
    }
    return static_cast<std::int16_t>(value);
}

double read_real(data_file& file) {
    const field_text field = read_field(file);
    return convert_real(field_contents(field));
}

std::int16_t read_integer(data_file& file) {
    const field_text field = read_field(file);
    return convert_integer(field_contents(field));
}
