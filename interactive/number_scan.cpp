#include "interactive/number_scan.hpp"

namespace interactive {
namespace {

// The white space of the C locale, which "%d" skips.
bool is_space(int character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\v' ||
           character == '\f' || character == '\r';
}

bool is_digit(int character) {
    return character >= '0' && character <= '9';
}

}  // namespace

std::optional<std::int16_t> scan_integer(character_source& in) {
    int character = in.next();
    while (is_space(character)) {
        character = in.next();
    }
    const bool negative = character == '-';
    if (character == '-' || character == '+') {
        character = in.next();
    }
    if (!is_digit(character)) {
        if (character != EOF) {
            in.put_back(character);
        }
        return std::nullopt;
    }
    // Unsigned arithmetic wraps modulo 2^32, and 65536 divides 2^32, so keeping only
    // the low 16 bits after each digit gives the whole number's value modulo 65536.
    std::uint32_t value = 0;
    while (is_digit(character)) {
        value = (value * 10u + static_cast<std::uint32_t>(character - '0')) & 0xFFFFu;
        character = in.next();
    }
    if (character != EOF) {
        in.put_back(character);
    }
    if (negative) {
        value = (0u - value) & 0xFFFFu;
    }
    // The conversion of a value above 32767 to the signed type is defined (modulo 2^16)
    // since C++20.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

}  // namespace interactive
