// letter_heap's whole run over arbitrary bytes as "CHARACTS.DAT", a step at a time as
// the program takes it, checked against the letters of the input (the bytes before
// the first byte 26), both in the steps' records and in their trace, printed into a
// text and read back line by line:
//   - one insertion for each letter, in input order, with the right count, then the
//     building's end, then one removal for each letter, then nothing;
//   - after every step the heap is in heap order, and the trace shows that heap;
//   - each way a letter went is a path of parent and child, and the letter it placed
//     stands at its end;
//   - the removals come out never decreasing, one for each letter, and together they
//     are exactly the input's letters.
// A broken invariant aborts, so that libFuzzer keeps the input.
#include "letter_heap/heap_trace.hpp"
#include "program_entry/program_entry.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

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

// The letters of the heap as it stands, position 1 first.
std::string letters_of(const letter_heap::min_heap& heap) {
    const std::span<const char> positions = heap.heap_positions();
    require(positions.size() == heap.letters_in_heap() + 1);
    return {positions.begin() + 1, positions.end()};
}

// A way that goes one level a step, up (a rise) or down (a sink), from `first`.
void require_way(const letter_heap::heap_path& way, std::size_t first, bool rising) {
    require(!way.empty() && way.front() == first);
    for (std::size_t k = 1; k < way.size(); ++k) {
        require(rising ? way[k] == way[k - 1] / 2 : way[k] / 2 == way[k - 1]);
    }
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

    field_reader::data_file file("CHARACTS.DAT", {data, size});
    letter_heap::min_heap heap(file);
    std::string trace;
    program_entry::report out(trace);
    std::size_t removals = 0;
    bool built = false;
    std::string taken_out;
    try {
        std::size_t insertions = 0;
        while (const std::optional<letter_heap::step> taken = heap.next_step()) {
            letter_heap::print_step(out, heap, *taken);
            const std::string now = letters_of(heap);
            require(in_heap_order(now));
            if (const auto* inserted = std::get_if<letter_heap::heap_insertion>(&*taken)) {
                require(!built && insertions < letters.size());
                require(inserted->letter == letters[insertions]);
                ++insertions;
                require(now.size() == insertions);
                require_way(inserted->rise, insertions, true);
                require(now[inserted->rise.back() - 1] == inserted->letter);
            } else if (const auto* removed = std::get_if<letter_heap::heap_removal>(&*taken)) {
                require(built && removals < letters.size());
                require(taken_out.empty() || taken_out.back() <= removed->letter);
                taken_out.push_back(removed->letter);
                ++removals;
                require(now.size() == letters.size() - removals);
                if (now.empty()) {
                    require(removed->moved_from == 0 && removed->sink.empty());
                } else {
                    require(removed->moved_from == now.size() + 1);
                    require_way(removed->sink, 1, false);
                }
                for (const char left : now) {
                    require(removed->letter <= left);
                }
            } else {
                require(!built && insertions == letters.size());
                built = true;
            }
        }
    } catch (const program_entry::fatal_error&) {
        // Only a failing read is fatal, and bytes in memory cannot fail.
        std::abort();
    }
    require(built && removals == letters.size());
    require(!heap.next_step().has_value());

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
    require(removed == taken_out);
    std::sort(letters.begin(), letters.end());
    require(removed == letters);
    return 0;
}
