// The field reader over arbitrary bytes, checked against a plain model of the field
// syntax and of both conversions.
//
// The model walks the raw bytes itself: carriage returns dropped, a byte 26 ending
// the file, blanks skipped before a field, the first character stored whatever it
// is, then characters up to a blank or a newline, fatal at an eighth character or at
// the end of the file; it counts the line ends it delivers. Every field the reader
// returns must match the model's field, and every fatal condition must come at the
// model's field with the model's line and cause, the long field shown as the model
// escapes it.
// Fields are read in turn with read_field, read_integer and read_real, so all three
// entry points run over the same stream. The whole input is also converted once as
// one text in hand, of any length, which must agree with strtod.
#include "field_reader/field_reader.hpp"
#include "program_entry/program_entry.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The bytes as read in text mode.
class model_stream {
public:
    model_stream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    int next() {
        while (at_ < size_) {
            const std::uint8_t byte = data_[at_++];
            if (byte == 26) {
                at_ = size_;
                break;
            }
            if (byte != 13) {
                line_ends_ += byte == '\n' ? 1 : 0;
                return byte;
            }
        }
        return -1;
    }

    std::size_t line_ends() const { return line_ends_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    std::size_t line_ends_ = 0;
};

struct model_field {
    std::string text;   // what was read of the field
    std::string fatal;  // ":LINE: CAUSE" when the field is fatal, or empty
};

std::string at_line(std::size_t line, const std::string& cause) {
    return ":" + std::to_string(line) + ": " + cause;
}

std::string escaped(const std::string& text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 32 && byte <= 126) {
            shown.push_back(character);
        } else {
            shown += "\\x";
            shown.push_back(hex[byte / 16]);
            shown.push_back(hex[byte % 16]);
        }
    }
    return shown;
}

model_field next_model_field(model_stream& stream) {
    int character;
    do {
        character = stream.next();
    } while (character == ' ');
    model_field field;
    if (character < 0) {
        field.fatal = at_line(stream.line_ends() + 1, "file ends where a field was expected");
        return field;
    }
    // A line end that starts the field belongs to the line it ends.
    const std::size_t line = stream.line_ends() + (character == '\n' ? 0 : 1);
    for (;;) {
        field.text.push_back(static_cast<char>(character));
        if (field.text.size() > 7) {
            field.fatal =
                at_line(line, "field longer than 7 characters: \"" + escaped(field.text) + "\"");
            return field;
        }
        character = stream.next();
        if (character == ' ' || character == '\n') {
            return field;
        }
        if (character < 0) {
            field.fatal = at_line(line, "file ends inside a field");
            return field;
        }
    }
}

// Integer conversion by another route: wide arithmetic, then one reduction.
std::int16_t model_integer(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) {
        ++at;
    }
    long long sign = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        sign = text[at] == '-' ? -1 : 1;
        ++at;
    }
    long long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    const long long reduced = ((sign * value) % 65536 + 65536) % 65536;
    return static_cast<std::int16_t>(reduced >= 32768 ? reduced - 65536 : reduced);
}

// The text a conversion sees: the field up to its first zero byte.
std::string_view converted_part(const std::string& text) {
    return {text.c_str(), std::strlen(text.c_str())};
}

// A broken expectation is a finding: abort, so that libFuzzer keeps the input.
void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The whole input as text in hand, of any length, converted as strtod does.
    const std::string whole(reinterpret_cast<const char*>(data), size);
    if (whole.find_first_of("xXiInN") == std::string::npos) {
        require(field_reader::convert_real(whole) == std::strtod(whole.c_str(), nullptr));
    }

    field_reader::data_file file("fields.dat", {data, size});
    model_stream model(data, size);
    for (unsigned turn = 0;; ++turn) {
        const model_field expected = next_model_field(model);
        try {
            switch (turn % 3) {
            case 0: {
                const field_reader::field_text field = field_reader::read_field(file);
                require(!expected.text.empty() && expected.fatal.empty());
                require(std::memcmp(field.characters, expected.text.data(), expected.text.size()) ==
                        0);
                for (std::size_t at = expected.text.size(); at < sizeof field.characters; ++at) {
                    require(field.characters[at] == 0);
                }
                break;
            }
            case 1:
                require(field_reader::read_integer(file) ==
                        model_integer(converted_part(expected.text)));
                require(expected.fatal.empty());
                break;
            default: {
                const double value = field_reader::read_real(file);
                require(expected.fatal.empty());
                // Without the letters of hexadecimal, infinity and NaN forms, strtod
                // reads exactly the decimal grammar of the reader.
                const std::string_view text = converted_part(expected.text);
                if (text.find_first_of("xXiInN") == std::string_view::npos) {
                    require(value == std::strtod(std::string(text).c_str(), nullptr));
                }
                break;
            }
            }
        } catch (const program_entry::fatal_error& failure) {
            require(!expected.fatal.empty());
            require(std::string(failure.what()) == "fields.dat" + expected.fatal);
            return 0;
        }
    }
}
