// The scan of one Integer from a text stream, in memory that does not grow with the
// number's length, and the sources the add command scans its numbers from.
//
// Grammar, as the C library's "%d": white space (blanks, tabs, line ends and the like)
// is skipped, then an optional sign and one or more decimal digits form the number. The
// first character that is not part of the number stays unread in the stream for the
// next scan. Every number, of any length, is taken modulo 65536 and read as a signed
// 16-bit Integer: 40000 gives -25536, 18446744073709551617 gives 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace interactive {

// Where a scan takes its characters from, as a stream gives them: next() yields the
// next character, 0 to 255, or EOF at the end of the input (and again at every call
// until clear_end); put_back(c) makes the next next() yield c again, for the one
// character next() yielded last; clear_end() forgets an end that was met, so that the
// next next() reads on (on a terminal the end of the input is one Ctrl-D).
class character_source {
public:
    virtual int next() = 0;
    virtual void put_back(int character) = 0;
    virtual void clear_end() = 0;

protected:
    character_source() = default;
    character_source(const character_source&) = default;
    character_source& operator=(const character_source&) = default;
    ~character_source() = default;
};

// Where the add command's numbers come from: source_for_number() gives the source the
// next number is scanned from. The add asks for it right before it writes the number's
// prompt, so that a console can first give the terminal its line mode.
class number_input {
public:
    virtual character_source& source_for_number() = 0;

protected:
    number_input() = default;
    number_input(const number_input&) = default;
    number_input& operator=(const number_input&) = default;
    ~number_input() = default;
};

// A stream as a character_source: getc, ungetc and clearerr.
class stream_source final : public character_source {
public:
    // REQUIRES: `in` is a readable stream that outlives the object.
    explicit stream_source(std::FILE* in) : in_(in) {}
    int next() override { return std::getc(in_); }
    void put_back(int character) override { std::ungetc(character, in_); }
    void clear_end() override { std::clearerr(in_); }

private:
    std::FILE* in_;
};

// A text read from its start, as a stream holding those bytes is read; its end stays
// the end. It is also a number_input that scans every number from itself: the typed
// lines of a session, each with its line end, as the drawing of a session replays them.
class text_source final : public character_source, public number_input {
public:
    // REQUIRES: `text` outlives the object.
    explicit text_source(std::string_view text) : text_(text) {}
    int next() override {
        return read_ < text_.size() ? static_cast<unsigned char>(text_[read_++]) : EOF;
    }
    void put_back(int character) override {
        if (character != EOF && read_ > 0) {
            --read_;
        }
    }
    void clear_end() override {}
    character_source& source_for_number() override { return *this; }

private:
    std::string_view text_;
    std::size_t read_ = 0;
};

// Scans one number from `in`. Gives nothing when no digit comes: the source ended (or
// failed) first, or the first character after the white space and the sign cannot be
// part of a number; that character stays unread, the sign is used up.
std::optional<std::int16_t> scan_integer(character_source& in);

}  // namespace interactive
