/*
 * Reads a reader's Data file and collects sentences about entries that look like mistakes. The
 * program name picks one of four checks. Three of them pull fields one at a time through a shared
 * helper that turns a refused field into a plain stop, and the fourth scans single characters. The
 * checks consume the open file as they go, and field numbers count from where reading began, so
 * the file has to be handed over at its start. The check of a session reads no file and looks only
 * at its keys.
 */
#include "pictures/warnings_drawing.hpp"

#include "field_reader/field_reader.hpp"
#include "program_entry/program_entry.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pictures {

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool is_space(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

// One field as read, with the line it starts on.
struct field_read {
    std::string text;
    std::size_t line;
};

// The next field of `file`, or none at its end or at a field the program refuses.
std::optional<field_read> next_field(field_reader::data_file& file) {
    try {
        // Taken before the read, because reading the field may consume the line end that closes
        // it, and the count would then name a later line.
        const std::size_t line = file.line_ends_read() + 1;
        const field_reader::field_text field = field_reader::read_field(file);
        return field_read{field.characters, line};
    } catch (const program_entry::fatal_error&) {
        // Callers cannot tell a refused field from the end of the file: both stop the check, and
        // the warnings found so far are kept. Other exceptions pass through.
        return std::nullopt;
    }
}

// Whether a field holds a number where the conversion looks: past white space, a sign,
// then a digit (or, for a Real, a point and a digit). A field of white space alone (an
// empty line taken for a field) is no mistake of the writer's and is not warned of.
bool holds_number(const std::string& text, bool real) {
    // Only the start of the number is checked, so "-5x" passes. ".5" passes as a Real but not as
    // an integer, and a lone "-" or "." fails because nothing is left for the digit test.
    std::size_t k = 0;
    while (k < text.size() && is_space(text[k])) {
        ++k;
    }
    if (k == text.size()) {
        return true;
    }
    if (text[k] == '+' || text[k] == '-') {
        ++k;
    }
    if (real && k < text.size() && text[k] == '.') {
        ++k;
    }
    return k < text.size() && is_digit(text[k]);
}

// The field as the page shows it: printable ASCII as it is, other bytes as \xHH.
std::string shown(const std::string& text) {
    std::string words;
    for (const char character : text) {
        // Where char is signed, a byte from 0x80 up would be negative and give a wrong index into
        // the digits below. Byte 0x1B gives digits 1 and 11, shown as \x1B.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x20 && byte < 0x7F) {
            words += character;
        } else {
            static constexpr char digits[] = "0123456789ABCDEF";
            words += "\\x";
            words += digits[byte >> 4U];
            words += digits[byte & 0xFU];
        }
    }
    return words;
}

// `number` counts fields from 1 through the whole file, not within a record.
std::string not_a_number(const field_read& field, std::size_t number) {
    return "Field " + std::to_string(number) + ", on line " + std::to_string(field.line) + ", \"" +
           shown(field.text) + "\", is not a number: it is read as 0.";
}

// Whether anything but white space is left in `file`.
bool more_text(field_reader::data_file& file) {
    for (int character = file.read_char(); character != field_reader::data_file::end_of_file;
         character = file.read_char()) {
        if (!is_space(static_cast<char>(character))) {
            return true;
        }
    }
    return false;
}

// Takes records of four fields, three keys and one data field, until a record with a zero key or
// until no field is left.
std::vector<std::string> sweep_warnings(field_reader::data_file& file) {
    std::vector<std::string> warnings;
    for (std::size_t record = 1;; ++record) {
        bool ends = false;
        std::size_t line = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::optional<field_read> field = next_field(file);
            if (!field) {
                return warnings;
            }
            if (!holds_number(field->text, false)) {
                // Field k of a record, counted from 0, becomes a number in the file: record 2 with
                // k = 1 is field 6.
                warnings.push_back(not_a_number(*field, 4 * (record - 1) + k + 1));
            }
            // A word such as "x" converts to 0 too, so in a key field it gives its own warning and
            // also ends the data. The loop still reads the rest of the record; otherwise the
            // remaining fields of a final "0 0 0 0" would be taken for text after the end.
            if (k < 3 && field_reader::convert_integer(field->text) == 0) {
                ends = true;
                line = field->line;
            }
        }
        if (ends) {
            if (more_text(file)) {
                warnings.push_back("Record " + std::to_string(record) + ", on line " +
                                   std::to_string(line) +
                                   ", has a key field 0: it ends the data, and nothing after "
                                   "it is read.");
            }
            return warnings;
        }
    }
}

std::vector<std::string> matrix_warnings(field_reader::data_file& file) {
    std::vector<std::string> warnings;
    for (std::size_t number = 1;; ++number) {
        const std::optional<field_read> field = next_field(file);
        if (!field) {
            return warnings;
        }
        // Of each record's five fields the last two are read and dropped.
        const std::size_t place = (number - 1) % 5;
        // Place 0 is a Real, places 1 and 2 are integers. Field 7 has place (7 - 1) % 5 = 1, so
        // "abc" there is reported.
        if (place < 3 && !holds_number(field->text, place == 0)) {
            warnings.push_back(not_a_number(*field, number));
        }
    }
}

// Expects 32 fields: 13 Real values, 13 rows and 6 column starts. A shorter file returns early, so
// the order check runs only with both vectors full and its indexes stay in range.
std::vector<std::string> sparse_warnings(field_reader::data_file& file) {
    constexpr std::size_t values = 13;
    constexpr std::size_t columns = 6;
    std::vector<std::string> warnings;
    std::vector<std::int16_t> rows;
    std::vector<std::int16_t> starts;
    for (std::size_t number = 1; number <= 2 * values + columns; ++number) {
        const std::optional<field_read> field = next_field(file);
        if (!field) {
            return warnings;
        }
        if (!holds_number(field->text, number <= values)) {
            warnings.push_back(not_a_number(*field, number));
        }
        if (number <= values) {
            continue;
        }
        const std::int16_t read = field_reader::convert_integer(field->text);
        if (number <= 2 * values) {
            rows.push_back(read);
            // A row that is not a number reads as 0 and so gets this warning as well as the one
            // above.
            if (read < 1 || read > static_cast<std::int16_t>(columns)) {
                warnings.push_back("Row " + std::to_string(read) + " (field " +
                                   std::to_string(number) + ", on line " +
                                   std::to_string(field->line) +
                                   ") is outside the 6 by 6 matrix: its value is never found.");
            }
        } else {
            starts.push_back(read);
        }
    }
    // Each column's positions as the searches cut them: from its start, at least 1, to
    // the position before the next column's start, at most 13.
    for (std::size_t column = 0; column < columns; ++column) {
        const int first = starts[column] < 1 ? 1 : starts[column];
        const int end = column + 1 < columns ? starts[column + 1] : static_cast<int>(values) + 1;
        // Each position is compared with the one before it, so a column of one entry has nothing
        // to check. With starts 1 3 5 7 10 12, column 5 covers positions 10 and 11, and only 11 is
        // tested.
        for (int position = first + 1; position < end && position <= static_cast<int>(values);
             ++position) {
            // Positions count from 1 and the vector from 0, hence the offsets. Equal neighbours
            // also count as out of order.
            if (rows[static_cast<std::size_t>(position - 1)] <=
                rows[static_cast<std::size_t>(position - 2)]) {
                warnings.push_back("The rows of column " + std::to_string(column + 1) +
                                   " are not in ascending order (row " +
                                   std::to_string(rows[static_cast<std::size_t>(position - 1)]) +
                                   " at position " + std::to_string(position) + " after row " +
                                   std::to_string(rows[static_cast<std::size_t>(position - 2)]) +
                                   "): the binary searches then miss rows that are stored.");
                // One warning a column is enough, for the first pair out of order.
                break;
            }
        }
    }
    return warnings;
}

// Stops at the first ASCII letter, so a single one anywhere before the end of the file is enough
// for no warning.
std::vector<std::string> letter_warnings(field_reader::data_file& file) {
    for (int character = file.read_char(); character != field_reader::data_file::end_of_file;
         character = file.read_char()) {
        if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')) {
            return {};
        }
    }
    return {"The file holds no letters: the heap stays empty, and there is nothing to draw."};
}

}  // namespace

// Names are matched exactly; any other name gives no warnings and leaves the file unread.
std::vector<std::string> data_warnings(std::string_view program, field_reader::data_file& file) {
    if (program == "hash_sweep") {
        return sweep_warnings(file);
    }
    if (program == "thread_matrix") {
        return matrix_warnings(file);
    }
    if (program == "sparse_scan" || program == "sparse_bsearch" || program == "sparse_rsearch") {
        return sparse_warnings(file);
    }
    if (program == "letter_heap") {
        return letter_warnings(file);
    }
    return {};
}

std::vector<std::string> session_warnings(const session_input& session) {
    if (session.keys.empty()) {
        return {
            "The session script has no key lines: the program gets no key, so there are "
            "no steps to draw."};
    }
    return {};
}

}  // namespace pictures
