/*
 * Checks text-to-number conversion first on strings alone, then the splitting of bytes into
 * fields, then typed reads mixed with single-character look-ahead. The first two parts are tables
 * whose rows run as separate gtest cases; the last part is plain tests. File input comes from
 * bytes in memory wrapped in a data_file, which holds the read position and the line count, so the
 * order of reads within a test matters, and tests share no file. A failing read arrives as a
 * fatal_error, and its whole message is compared, file name and line number included.
 */
#include "field_reader/field_reader.hpp"
#include "program_entry/program_entry.hpp"
#include "tests/bytes_of.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Shows control bytes and bytes above 126 as escapes, so a case reads well in a test name.
std::string printable(const char* text) {
    std::string shown;
    // Stops at the first zero byte, so a text with a zero inside would be shown only up to it.
    for (const char* at = text; *at != 0; ++at) {
        // Where char is signed, byte 255 would otherwise be -1 and print as ffffffff instead of
        // ff.
        const auto byte = static_cast<unsigned char>(*at);
        if (byte < 32 || byte > 126) {
            // An escape takes four characters and the closing zero, five bytes of the eight.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown.push_back(*at);
        }
    }
    return shown;
}

struct integer_case {
    const char* name;
    const char* text;
    // The value after wrapping into -32768 to 32767: "40000" is expected as 40000 - 65536 =
    // -25536, and "-32769" as -32769 + 65536 = 32767.
    std::int16_t expected;
    // gtest finds this by argument-dependent lookup when it prints a parameter; without it the
    // struct would be dumped as raw bytes, pointers included.
    friend void PrintTo(const integer_case& c, std::ostream* out) {
        *out << '"' << printable(c.text) << '"';
    }
};

class IntegerConversion : public testing::TestWithParam<integer_case> {};

TEST_P(IntegerConversion, WrapsModulo65536) {
    // Text that yields no digits is expected to give 0 rather than an error: in "+-5" the second
    // sign already ends the number.
    EXPECT_EQ(field_reader::convert_integer(GetParam().text), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, IntegerConversion, testing::Values(
    integer_case{"plain_digits", "12", 12},
    integer_case{"minus_sign", "-7", -7},
    integer_case{"plus_sign", "+7", 7},
    integer_case{"largest_integer", "32767", 32767},
    integer_case{"wraps_40000", "40000", -25536},
    integer_case{"wraps_to_zero", "65536", 0},
    integer_case{"smallest_integer", "-32768", -32768},
    integer_case{"wraps_below_smallest", "-32769", 32767},
    integer_case{"seven_nines", "9999999", -27009},   // 9999999 mod 65536 = 38527
    integer_case{"letters_after_digits", "12ab", 12},
    integer_case{"two_signs", "+-5", 0},
    integer_case{"letters_only", "abc", 0},
    integer_case{"empty", "", 0},
    integer_case{"leading_line_end", "\n25", 25},          // a leading newline is white space
    integer_case{"leading_tab", "\t5", 5},
    integer_case{"tab_stops_the_digits", "5\t6", 5},           // a tab stops the digits
    integer_case{"byte_255_is_no_white_space", "\xff" "5", 0}),     // byte 255 is not white space
    case_name{});

struct real_case {
    const char* name;
    const char* text;
    // clang-format on
    double expected;
    friend void PrintTo(const real_case& c, std::ostream* out) {
        *out << '"' << printable(c.text) << '"';
    }
};

class RealConversion : public testing::TestWithParam<real_case> {};

// Exact equality: the conversion promises the Real nearest to the number.
TEST_P(RealConversion, TakesTheLongestDecimalPrefix) {
    // Equal infinities compare equal here, which the overflow rows need; a check on the difference
    // would get NaN. Zero and negative zero also compare equal, so the row "-" does not settle the
    // sign of its zero.
    EXPECT_EQ(field_reader::convert_real(GetParam().text), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// Expected for numbers beyond the largest double, about 1.8e308, such as "1e400".
constexpr double infinity = std::numeric_limits<double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RealConversion, testing::Values(
    real_case{"decimal_point", "2.5", 2.5},
    real_case{"exponent", "-1.5e2", -150.0},
    real_case{"capital_e_negative_exponent", "1.5E-1", 0.15},
    real_case{"plus_and_trailing_point", "+3.", 3.0},
    real_case{"leading_point", ".5", 0.5},
    real_case{"leading_line_end", "\n2.5", 2.5},
    real_case{"leading_blanks", "  7", 7.0},
    real_case{"letter_after_digits", "4x", 4.0},
    real_case{"exponent_without_digits", "1e", 1.0},              // an exponent without digits is not taken
    real_case{"exponent_sign_without_digits", "1e+", 1.0},
    real_case{"letters_only", "abc", 0.0},
    real_case{"sign_only", "-", 0.0},
    real_case{"point_only", ".", 0.0},
    real_case{"no_hexadecimal", "0x10", 0.0},            // decimal only: the x ends the number
    real_case{"no_infinity_word", "inf", 0.0},
    // Beyond 15 digits or 10^22 the number leaves the one-rounding path.
    real_case{"large_exponent", "1e30", 1e30},
    real_case{"small_exponent", "1e-30", 1e-30},
    real_case{"tiny_value", "9e-300", 9e-300},
    real_case{"overflow", "1e400", infinity},
    real_case{"negative_overflow", "-1e400", -infinity},
    real_case{"underflow", "1e-400", 0.0},
    real_case{"nineteen_digits", "1234567890123456789", 1234567890123456789.0},
    real_case{"nineteen_decimals", "0.1234567890123456789", 0.1234567890123456789},
    real_case{"long_mantissa_and_exponent", " -12345678901234567.5e-3x", -12345678901234.5675},
    real_case{"nineteen_digits_and_bare_e", "1234567890123456789e", 1234567890123456789.0}),
    case_name{});
// clang-format on

// A run of reads over one file: the fields it yields, then, when `fatal` is set, the
// failure of the next read, as the message after the file's name.
struct syntax_case {
    const char* name;
    // A std::string, so that a zero byte can be data. Such a row must pass its length, as
    // ZeroByteShown does with 4 + 1 + 3 = 8; built from the bare literal, the string would end at
    // the zero.
    std::string bytes;
    // In reading order, with a line end that starts a field kept in it: in "1.0\n\n2.0\n" the
    // first line end closes "1.0" and the second opens "\n2.0".
    std::vector<std::string> fields;
    // Starts at the colon before the line number. When null, nothing is read after the listed
    // fields, so the row says nothing about what follows them.
    const char* fatal = nullptr;
    // Prints the name because the bytes may hold line ends, a zero or byte 255.
    friend void PrintTo(const syntax_case& c, std::ostream* out) { *out << c.name; }
};

class FieldSyntax : public testing::TestWithParam<syntax_case> {};

TEST_P(FieldSyntax, YieldsFieldsThenStops) {
    const syntax_case& c = GetParam();
    field_reader::data_file file("case.dat", bytes_of(c.bytes));
    // A mismatch does not end the loop, so later fields are still compared. A fatal_error thrown
    // here is not caught, and gtest reports it as a failure of the case.
    for (const std::string& expected : c.fields) {
        // The string is built up to the first zero in the characters, so anything behind a zero
        // byte would go uncompared.
        EXPECT_EQ(std::string(field_reader::read_field(file).characters), expected);
    }
    if (c.fatal != nullptr) {
        try {
            field_reader::read_field(file);
            // Reached only when the read returns; without it a missing failure would pass
            // unnoticed.
            ADD_FAILURE() << "read_field did not fail";
        } catch (const program_entry::fatal_error& failure) {
            EXPECT_EQ(std::string(failure.what()), std::string("case.dat") + c.fatal);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FieldSyntax, testing::Values(
    syntax_case{"LeadingBlanksDropped", "   12 34\n", {"12", "34"}},
    syntax_case{"SevenCharacters", "1234567 7654321\n", {"1234567", "7654321"}},
    syntax_case{"EightCharacters", "1 12345678 ", {"1"},
                ":1: field longer than 7 characters: \"12345678\""},
    syntax_case{"TabInsideField", "\t5 5\t6\n", {"\t5", "5\t6"}},
    syntax_case{"OneEmptyLine", "1.0\n\n2.0\n", {"1.0", "\n2.0"}},
    syntax_case{"TwoEmptyLines", "1.0\n\n\n2.0\n", {"1.0", "\n", "2.0"}},
    syntax_case{"LineEndingInBlank", "1 \n2\n", {"1", "\n2"}},
    // The line end that starts the field stands on the empty line 2, and is shown.
    syntax_case{"NewlineCountsTowardsSeven", "1\n\n1234567 ", {"1"},
                ":2: field longer than 7 characters: \"\\x0a1234567\""},
    syntax_case{"TabAndByte255Shown", "1\n2\n\t12\xff" "4567 ", {"1", "2"},
                ":3: field longer than 7 characters: \"\\x0912\\xff4567\""},
    syntax_case{"QuoteAndBackslashKept", "a\"b\\cdefg ", {},
                ":1: field longer than 7 characters: \"a\"b\\cdef\""},
    syntax_case{"ZeroByteShown", std::string("1234\0" "678", 8), {},
                ":1: field longer than 7 characters: \"1234\\x00678\""},
    syntax_case{"CarriageReturnsDropped", "1\r\n2\r\r\n", {"1", "2"}},
    syntax_case{"CarriageReturnsAreNoLines", "1\r\n2\r\r\n\r\r345678901 ", {"1", "2"},
                ":3: field longer than 7 characters: \"34567890\""},
    syntax_case{"CtrlZEndsTheFile", "1 2\x1a" "3 4 ", {"1"}, ":1: file ends inside a field"},
    syntax_case{"CtrlZHidesLaterLines", "1\n2\n\x1a\n\n\n", {"1", "2"},
                ":3: file ends where a field was expected"},
    syntax_case{"Byte255IsData", "\xff" "5 6\xff ", {"\xff" "5", "6\xff"}},
    syntax_case{"NoTerminatorAtEnd", "1 12", {"1"}, ":1: file ends inside a field"},
    syntax_case{"LastLineWithoutLineEnd", "1 2\n3 4\n5 6", {"1", "2", "3", "4", "5"},
                ":3: file ends inside a field"},
    syntax_case{"FieldStartsAtEnd", "1 ", {"1"}, ":1: file ends where a field was expected"},
    syntax_case{"BlanksAtEnd", "1\n2\n   ", {"1", "2"}, ":3: file ends where a field was expected"},
    // Four full lines and a field too few: the end stands on line 5.
    syntax_case{"TooFewFields", "1 2\n3 4\n5 6\n7 8\n", {"1", "2", "3", "4", "5", "6", "7", "8"},
                ":5: file ends where a field was expected"},
    syntax_case{"EmptyLineAtEnd", "1\n2\n\n", {"1", "2"}, ":3: file ends inside a field"},
    syntax_case{"SevenCharactersThenEnd", "1234567", {}, ":1: file ends inside a field"},
    syntax_case{"EmptyFile", "", {}, ":1: file ends where a field was expected"}),
    case_name{});
// clang-format on

TEST(FieldReader, ConsumesOnlyTheOneTerminator) {
    const std::string text = "12  x";
    field_reader::data_file file("case.dat", bytes_of(text));
    EXPECT_EQ(field_reader::read_integer(file), 12);
    // This is the second blank, since the first ended "12". A reader that swallowed the whole run
    // of blanks would give 'x' here.
    EXPECT_EQ(file.read_char(), ' ');
    EXPECT_EQ(file.read_char(), 'x');
}

// A line end read as look-ahead and pushed back is counted once, when the field
// reader takes it again.
TEST(FieldReader, CountsAPushedBackLineEndOnce) {
    const std::string text = "1\n\n12345678 ";
    field_reader::data_file file("case.dat", bytes_of(text));
    EXPECT_EQ(field_reader::read_integer(file), 1);
    const int look_ahead = file.read_char();
    // Stops the test on a mismatch, since the steps below make sense only with a line end in hand.
    ASSERT_EQ(look_ahead, '\n');
    file.push_back(look_ahead);
    // The look-ahead had raised the count to 2, and pushing it back must lower it to 1 again.
    EXPECT_EQ(file.line_ends_read(), 1u);
    try {
        field_reader::read_field(file);
        ADD_FAILURE() << "read_field did not fail";
    } catch (const program_entry::fatal_error& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "case.dat:2: field longer than 7 characters: \"\\x0a1234567\"");
    }
}

TEST(FieldReader, ReadsThroughPushedBackLookAhead) {
    const std::string text = "\n2.5 -3 ";
    field_reader::data_file file("case.dat", bytes_of(text));
    // Takes the line end at the very start of the file and returns it, so it becomes the first
    // character of the real's field, where the conversion skips it as white space.
    file.push_back(file.read_char());
    EXPECT_DOUBLE_EQ(field_reader::read_real(file), 2.5);
    // Shows that the pushed-back character was delivered once and reading then went on in the
    // file's own order.
    EXPECT_EQ(field_reader::read_integer(file), -3);
}

}  // namespace
