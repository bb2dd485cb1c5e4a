#include "field_reader/field_reader.hpp"

#include "program_entry/program_entry.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace field_reader {

namespace {

constexpr std::size_t longest_field = 7;

// Digits and powers of ten that a Real holds exactly.
constexpr int max_exact_digits = 15;
constexpr int max_exact_power = 22;
constexpr double powers_of_ten[max_exact_power + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

// The field's text up to its terminating zero. A field holds at most 7 characters,
// so a short loop finds the end faster than a call to strlen.
std::string_view field_contents(const field_text& field) {
    std::size_t length = 0;
    while (length < longest_field && field.characters[length] != 0) {
        ++length;
    }
    return {field.characters, length};
}

// How many line ends a field holds, told by its first character: only a line end
// that starts a field belongs to it.
std::size_t line_ends_in(char first) {
    return first == '\n' ? 1 : 0;
}

// The first eight characters of a field that is too long, quoted; a byte outside
// printable ASCII is shown as \xhh so that the message stays one readable line.
std::string quoted_long_field(const field_text& field) {
    std::string quoted = "\"";
    for (std::size_t at = 0; at <= longest_field; ++at) {
        const auto byte = static_cast<unsigned char>(field.characters[at]);
        if (byte < 32 || byte > 126) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(byte));
            quoted += escape;
        } else {
            quoted.push_back(static_cast<char>(byte));
        }
    }
    quoted.push_back('"');
    return quoted;
}

// The fatal ends of a read. They are kept out of line, and the line is worked out
// only here from the file's count of line ends, so that read_field's loop carries no
// message building and counts nothing. `field_line_ends` is how many of the line
// ends the file has delivered belong to the field read so far: 1 when its first
// character is a line end, else 0.
[[noreturn]] void fail_in_field(const data_file& file, std::size_t field_line_ends,
                                const std::string& cause) {
    const std::size_t line = 1 + file.line_ends_read() - field_line_ends;
    throw program_entry::fatal_error(file.name() + ":" + std::to_string(line), cause);
}

[[noreturn, gnu::cold, gnu::noinline]] void fail_before_field(const data_file& file) {
    fail_in_field(file, 0, "file ends where a field was expected");
}

// Given only the field's first character, which tells whether the field holds a line
// end: a copy, so the loop need not keep the field's address at hand.
[[noreturn, gnu::cold, gnu::noinline]] void fail_inside_field(const data_file& file, char first) {
    fail_in_field(file, line_ends_in(first), "file ends inside a field");
}

// The field comes by value, for the same reason.
[[noreturn, gnu::cold, gnu::noinline]] void fail_long_field(const data_file& file,
                                                            field_text field) {
    fail_in_field(file, line_ends_in(field.characters[0]),
                  "field longer than 7 characters: " + quoted_long_field(field));
}

}  // namespace

field_text read_field(data_file& file) {
    field_text field;
    int character;
    do {
        character = file.read_char();
    } while (character == ' ');
    if (character == data_file::end_of_file) {
        fail_before_field(file);
    }

    // Where the next character goes; storing an eighth is fatal.
    char* next = field.characters;
    char* const past_longest = field.characters + longest_field + 1;
    for (;;) {
        *next++ = static_cast<char>(character);
        if (next == past_longest) {
            fail_long_field(file, field);
        }
        character = file.read_char();
        if (character == ' ' || character == '\n') {
            return field;
        }
        if (character == data_file::end_of_file) {
            fail_inside_field(file, field.characters[0]);
        }
    }
}

double convert_real(std::string_view text) {
    // Find the longest prefix that forms a decimal number, collecting its digits as
    // mantissa x 10^scale on the way.
    std::size_t at = skip_white_space(text);
    const std::size_t start = at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int scale = 0;
    while (at < text.size() && is_digit(text[at])) {
        if (digits < max_exact_digits) {
            mantissa = mantissa * 10 + static_cast<unsigned>(text[at] - '0');
        }
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && is_digit(text[at])) {
            if (digits < max_exact_digits) {
                mantissa = mantissa * 10 + static_cast<unsigned>(text[at] - '0');
                --scale;
            }
            ++at;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent_at = at + 1;
        bool exponent_negative = false;
        if (exponent_at < text.size() && (text[exponent_at] == '+' || text[exponent_at] == '-')) {
            exponent_negative = text[exponent_at] == '-';
            ++exponent_at;
        }
        if (exponent_at < text.size() && is_digit(text[exponent_at])) {
            int exponent = 0;
            while (exponent_at < text.size() && is_digit(text[exponent_at])) {
                exponent = std::min(exponent * 10 + (text[exponent_at] - '0'), 100000);
                ++exponent_at;
            }
            scale += exponent_negative ? -exponent : exponent;
            at = exponent_at;
        }
    }
    // Up to 15 digits and a power of ten up to 10^22 are both exact as Reals, so one
    // multiplication or division rounds once, to the same nearest Real as strtod.
    // Every field of up to 7 characters without a large exponent takes this path.
    if (digits <= max_exact_digits && scale >= -max_exact_power && scale <= max_exact_power) {
        const double exact = static_cast<double>(mantissa);
        const double value =
            scale < 0 ? exact / powers_of_ten[-scale] : exact * powers_of_ten[scale];
        return negative ? -value : value;
    }
    // Anything else goes to strtod, given exactly the number found above: the text in
    // hand need not end in a zero. A number of up to 15 characters needs no heap.
    const std::string number(text.substr(start, at - start));
    return std::strtod(number.c_str(), nullptr);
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

}  // namespace field_reader
