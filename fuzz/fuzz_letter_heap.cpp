// letter_heap's whole run over arbitrary bytes as "CHARACTS.DAT", with its trace read
// back and checked line by line against the letters of the input (the bytes before
// the first byte 26):
//   - one insertion line for each letter, in input order, with the right count;
//   - every heap the trace shows is in heap order;
//   - the removals come out never decreasing, one for each letter, and together they
//     are exactly the input's letters.
// A broken invariant aborts, so that libFuzzer keeps the input.
#include "program_entry/program_entry.hpp"
#include "letter_heap/heap_trace.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// One trace line: "L:  NN  " and then the heap, two columns for each letter.
struct trace_line {
    char letter = 0;
    std::size_t count = 0;
    std::string heap;  // position 1 first
};

// Reads the trace line that starts at `at` and runs to the next line end or the end
// of the text; leaves `at` on that line end.
trace_line read_trace_line(std::string_view text, std::size_t& at) {
    trace_line line;
    require(at + 4 <= text.size() && text.substr(at + 1, 3) == ":  ");
    line.letter = text[at];
    at += 4;
    if (at < text.size() && text[at] == ' ') {
        ++at;  // a count below 10 stands right-aligned in two columns
    }
    require(at < text.size() && text[at] >= '0' && text[at] <= '9');
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        line.count = line.count * 10 + static_cast<std::size_t>(text[at] - '0');
        ++at;
    }
    require(text.substr(at, 2) == "  ");
    at += 2;
    while (at < text.size() && text[at] != '\n') {
        require(at + 2 <= text.size() && text[at] == ' ');
        line.heap.push_back(text[at + 1]);
        at += 2;
    }
    return line;
}

bool in_heap_order(const std::string& heap) {
    for (std::size_t k = 2; k <= heap.size(); ++k) {
        if (heap[k - 1] < heap[k / 2 - 1]) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string letters;
    for (std::size_t at = 0; at < size && data[at] != 26; ++at) {
        const char byte = static_cast<char>(data[at]);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            letters.push_back(byte);
        }
    }

    char* text = nullptr;
    std::size_t text_size = 0;
    std::FILE* out = open_memstream(&text, &text_size);
    require(out != nullptr);
    field_reader::data_file file("CHARACTS.DAT", {data, size});
    try {
        build_and_empty_heap(file, out);
    } catch (const program_entry::fatal_error&) {
        // Only a failing read is fatal, and bytes in memory cannot fail.
        std::abort();
    }
    require(std::fclose(out) == 0);
    const std::string trace(text, text_size);
    std::free(text);

    std::size_t at = 0;
    for (std::size_t k = 0; k < letters.size(); ++k) {
        require(at < trace.size() && trace[at] == '\n');
        ++at;
        const trace_line line = read_trace_line(trace, at);
        require(line.letter == letters[k] && line.count == k + 1 && line.heap.size() == k + 1);
        require(in_heap_order(line.heap));
    }
    require(std::string_view(trace).substr(at, 2) == "\n\n");
    at += 2;

    std::string removed;
    for (std::size_t k = 0; k < letters.size(); ++k) {
        const trace_line line = read_trace_line(trace, at);
        require(at < trace.size() && trace[at] == '\n');
        ++at;
        require(removed.empty() || removed.back() <= line.letter);
        removed.push_back(line.letter);
        require(line.count == letters.size() - k - 1 && line.heap.size() == line.count);
        require(in_heap_order(line.heap));
    }
    require(at == trace.size());
    std::sort(letters.begin(), letters.end());
    require(removed == letters);
    return 0;
}
