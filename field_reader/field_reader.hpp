// The field reader: blank-separated fields of at most 7 characters from an open Data
// file, and their conversion to Integers and Reals.
//
// The syntax is deliberately small. Only the blank (byte 32) is skipped before a field.
// The field's first character is stored whatever it is, a newline or a tab included,
// and is never taken as a terminator. The field then runs up to the next blank or
// newline; that one terminator is consumed and nothing more. A tab is an ordinary
// character, so "5<tab>6" is one field. Fields are not bound to lines.
//
// Consequences the Data files rely on: a newline right behind a terminator (an empty
// line) becomes the first character of the next field and counts towards its 7; the
// conversions skip it as white space. Two empty lines in a row make an extra field
// holding a lone newline, which converts to 0.
//
// Failure contract: the three fatal conditions throw fatal_error as
// "FILE:LINE: CAUSE", where LINE is 1 plus the line ends delivered before the field's
// first character (a line end that is the first character stands on its own line),
// or before the end of the file when no character of the field came:
//   - "file ends where a field was expected": the end came before the field began;
//   - "file ends inside a field": the end came after part of the field;
//   - "field longer than 7 characters: "TEXT"": an eighth character came; TEXT is the
//     first 8, each byte outside printable ASCII shown as \xhh.
// A Data file must therefore end its last field with a blank or a newline. What the
// reader consumed before the failure stays consumed. The reader opens, closes and
// prints nothing.
#pragma once

#include "field_reader/data_file.hpp"

#include <cstdint>
#include <string_view>

namespace field_reader {

// One field: its characters from the first position, then zeros. Ten characters, all
// zero when made, so a field of up to 7 characters is always terminated.
struct field_text {
    char characters[10] = {};
};

// The next field of `file`.
field_text read_field(data_file& file);

// The next field as a Real: white space (bytes 9 to 13, 32) skipped, an optional sign,
// digits with an optional point and fraction, an optional exponent; the conversion
// stops at the first character that cannot continue the number. No number gives 0.0.
// The result is the Real nearest to the number; beyond the range of a Real it is an
// infinity, below it zero.
double read_real(data_file& file);

// The next field as an Integer: white space skipped, an optional sign, then decimal
// digits up to the first other character. The value wraps modulo 65536 and is read
// as signed: 40000 gives -25536, 65536 gives 0. No digits give 0.
std::int16_t read_integer(data_file& file);

// The two conversions on their own, for text already in hand, of any length.
double convert_real(std::string_view text);
std::int16_t convert_integer(std::string_view text);

}  // namespace field_reader
