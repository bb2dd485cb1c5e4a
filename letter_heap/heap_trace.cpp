#include "letter_heap/heap_trace.hpp"

#include <cassert>
#include <utility>
#include <vector>

namespace {

// The heap outlives each step of a run: insertions and removals work on it in turn
// and the trace prints it after each. Position 0 is unused.
std::vector<char> heap(1, '\0');
// The number of letters in the heap, read by every step that follows.
std::size_t heap_size = 0;

bool is_letter(int character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

// Stores `letter`, just counted into heap_size, at position heap_size and moves it up
// while it is less than its parent's letter; returns the positions it passed.
heap_path sift_up(char letter) {
    if (heap.size() <= heap_size) {
        heap.resize(heap_size + 1);
    }
    heap[heap_size] = letter;
    std::size_t p = heap_size;
    std::size_t q = p / 2;
    heap_path passed{p};
    // Strictly less: a letter equal to its parent's stops, so ties keep their order.
    while (p > 1 && heap[p] < heap[q]) {
        std::swap(heap[p], heap[q]);
        p = q;
        q = p / 2;
        passed.push_back(p);
    }
    return passed;
}

void print_heap(std::FILE* out) {
    for (std::size_t k = 1; k <= heap_size; ++k) {
        std::fprintf(out, "%2c", heap[k]);
    }
}

}  // namespace

heap_path sift_down(std::span<char> heap_array, std::size_t first, std::size_t last) {
    assert(first >= 1);
    assert(last < heap_array.size());
    heap_path passed;
    if (first > last) {
        return passed;
    }
    std::size_t a = first;
    passed.push_back(a);
    while (a <= last / 2) {
        const std::size_t l = 2 * a;
        // A position with only its left child compares that child with itself.
        const std::size_t r = 2 * a + 1 > last ? last : 2 * a + 1;
        // The left child wins a tie.
        const std::size_t s = heap_array[l] > heap_array[r] ? r : l;
        if (!(heap_array[s] < heap_array[a])) {
            break;
        }
        std::swap(heap_array[s], heap_array[a]);
        a = s;
        passed.push_back(a);
    }
    return passed;
}

void start_heap() {
    heap.assign(1, '\0');
    heap_size = 0;
}

std::size_t letters_in_heap() {
    return heap_size;
}

std::span<const char> heap_positions() {
    return {heap.data(), heap_size + 1};
}

std::optional<heap_insertion> insert_next_letter(field_reader::data_file& file, std::FILE* out) {
    assert(out != nullptr);
    for (;;) {
        // The byte read last, 0 to 255, or the end: kept wider than a byte so that the
        // byte 255 stays a byte and only the real end stops the reading.
        const int current_char = file.read_char();
        if (current_char == field_reader::data_file::end_of_file) {
            std::fprintf(out, "\n\n");
            return std::nullopt;
        }
        if (is_letter(current_char)) {
            const char letter = static_cast<char>(current_char);
            std::fprintf(out, "\n%c:  ", letter);
            ++heap_size;
            heap_insertion inserted{letter, sift_up(letter)};
            // The count is printed as an int; past INT_MAX letters it would wrap.
            std::fprintf(out, "%2d  ", static_cast<int>(heap_size));
            print_heap(out);
            return inserted;
        }
    }
}

heap_removal remove_smallest(std::FILE* out) {
    assert(out != nullptr);
    assert(heap_size > 0);
    heap_removal removed{heap[1], heap_size > 1 ? heap_size : 0, {}};
    std::fprintf(out, "%c:  %2d  ", removed.letter, static_cast<int>(heap_size - 1));
    heap[1] = heap[heap_size];
    --heap_size;
    removed.sink = sift_down(heap, 1, heap_size);
    print_heap(out);
    std::fprintf(out, "\n");
    return removed;
}

void build_and_empty_heap(field_reader::data_file& file, std::FILE* out) {
    assert(out != nullptr);
    start_heap();
    while (insert_next_letter(file, out)) {
    }
    while (heap_size > 0) {
        remove_smallest(out);
    }
    file.close();
}
