#include "field_reader/field_reader.hpp"
#include "program_entry/program_entry.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::span<const unsigned char> bytes_of(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Shows control bytes and bytes above 126 as escapes, so a case reads well in a test name.
std::string printable(const char* text) {
    std::string shown;
    for (const char* at = text; *at != 0; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte < 32 || byte > 126) {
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
    const char* text;
    std::int16_t expected;
    friend void PrintTo(const integer_case& c, std::ostream* out) { *out << '"' << printable(c.text) << '"'; }
};

class IntegerConversion : public testing::TestWithParam<integer_case> {};

TEST_P(IntegerConversion, WrapsModulo65536) {
    EXPECT_EQ(convert_integer(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerConversion, testing::Values(
    integer_case{"12", 12},
    integer_case{"-7", -7},
    integer_case{"+7", 7},
    integer_case{"32767", 32767},
    integer_case{"40000", -25536},
    integer_case{"65536", 0},
    integer_case{"-32768", -32768},
    integer_case{"-32769", 32767},
    integer_case{"9999999", -27009},   // 9999999 mod 65536 = 38527
    integer_case{"12ab", 12},
    integer_case{"+-5", 0},
    integer_case{"abc", 0},
    integer_case{"", 0},
    integer_case{"\n25", 25},          // a leading newline is white space
    integer_case{"\t5", 5},
    integer_case{"5\t6", 5},           // a tab stops the digits
    integer_case{"\xff" "5", 0}));     // byte 255 is not white space

struct real_case {
    const char* text;
    double expected;
    friend void PrintTo(const real_case& c, std::ostream* out) { *out << '"' << printable(c.text) << '"'; }
};

class RealConversion : public testing::TestWithParam<real_case> {};

TEST_P(RealConversion, TakesTheLongestDecimalPrefix) {
    EXPECT_DOUBLE_EQ(convert_real(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, RealConversion, testing::Values(
    real_case{"2.5", 2.5},
    real_case{"-1.5e2", -150.0},
    real_case{"1.5E-1", 0.15},
    real_case{"+3.", 3.0},
    real_case{".5", 0.5},
    real_case{"\n2.5", 2.5},
    real_case{"  7", 7.0},
    real_case{"4x", 4.0},
    real_case{"1e", 1.0},              // an exponent without digits is not taken
    real_case{"1e+", 1.0},
    real_case{"abc", 0.0},
    real_case{"-", 0.0},
    real_case{".", 0.0},
    real_case{"0x10", 0.0},            // decimal only: the x ends the number
    real_case{"inf", 0.0}));

// A run of reads over one file: the fields it yields, then, when `fatal_cause` is
// set, the failure of the next read.
struct syntax_case {
    const char* name;
    std::string bytes;
    std::vector<std::string> fields;
    const char* fatal_cause = nullptr;
};

class FieldSyntax : public testing::TestWithParam<syntax_case> {};

TEST_P(FieldSyntax, YieldsFieldsThenStops) {
    const syntax_case& c = GetParam();
    data_file file("case.dat", bytes_of(c.bytes));
    for (const std::string& expected : c.fields) {
        EXPECT_EQ(std::string(read_field(file).characters), expected);
    }
    if (c.fatal_cause != nullptr) {
        try {
            read_field(file);
            ADD_FAILURE() << "read_field did not fail";
        } catch (const fatal_error& failure) {
            EXPECT_EQ(std::string(failure.what()), std::string("case.dat: ") + c.fatal_cause);
        }
    }
}

const char* const too_long = "field longer than 7 characters";
const char* const ends_inside = "file ends inside a field";

INSTANTIATE_TEST_SUITE_P(Table, FieldSyntax, testing::Values(
    syntax_case{"LeadingBlanksDropped", "   12 34\n", {"12", "34"}},
    syntax_case{"SevenCharacters", "1234567 7654321\n", {"1234567", "7654321"}},
    syntax_case{"EightCharacters", "1 12345678 ", {"1"}, too_long},
    syntax_case{"TabInsideField", "\t5 5\t6\n", {"\t5", "5\t6"}},
    syntax_case{"OneEmptyLine", "1.0\n\n2.0\n", {"1.0", "\n2.0"}},
    syntax_case{"TwoEmptyLines", "1.0\n\n\n2.0\n", {"1.0", "\n", "2.0"}},
    syntax_case{"LineEndingInBlank", "1 \n2\n", {"1", "\n2"}},
    syntax_case{"NewlineCountsTowardsSeven", "1\n\n1234567 ", {"1"}, too_long},
    syntax_case{"CarriageReturnsDropped", "1\r\n2\r\r\n", {"1", "2"}},
    syntax_case{"CtrlZEndsTheFile", "1 2\x1a" "3 4 ", {"1"}, ends_inside},
    syntax_case{"Byte255IsData", "\xff" "5 6\xff ", {"\xff" "5", "6\xff"}},
    syntax_case{"NoTerminatorAtEnd", "1 12", {"1"}, ends_inside},
    syntax_case{"FieldStartsAtEnd", "1 ", {"1"}, ends_inside},
    syntax_case{"SevenCharactersThenEnd", "1234567", {}, ends_inside},
    syntax_case{"EmptyFile", "", {}, ends_inside}),
    [](const testing::TestParamInfo<syntax_case>& test) { return std::string(test.param.name); });

TEST(FieldReader, ConsumesOnlyTheOneTerminator) {
    const std::string text = "12  x";
    data_file file("case.dat", bytes_of(text));
    EXPECT_EQ(read_integer(file), 12);
    EXPECT_EQ(file.read_char(), ' ');
    EXPECT_EQ(file.read_char(), 'x');
}

TEST(FieldReader, ReadsThroughPushedBackLookAhead) {
    const std::string text = "\n2.5 -3 ";
    data_file file("case.dat", bytes_of(text));
    file.push_back(file.read_char());
    EXPECT_DOUBLE_EQ(read_real(file), 2.5);
    EXPECT_EQ(read_integer(file), -3);
}

}  // namespace
