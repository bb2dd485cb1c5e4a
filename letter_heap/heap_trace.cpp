/*
 * Builds a binary min-heap from a file's letters and then drains it, one step per call of
 * next_step, with a stage variable deciding what the next call does. Insertions go through sift_up
 * and removals through sift_down; both record positions and comparisons as they work, and these
 * records move into the returned step. Printing combines that record with the heap's current
 * contents, so a caller must print a step before taking another.
 */
#include "letter_heap/heap_trace.hpp"

#include <cassert>
#include <utility>

namespace letter_heap {

namespace {

bool is_letter(int character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

void print_heap(program_entry::report& out, const min_heap& after) {
    // The span ends at the current count, so letters left in the array behind it by removals are
    // not printed.
    const std::span<const char> positions = after.heap_positions();
    for (std::size_t k = 1; k < positions.size(); ++k) {
        out.print("%2c", positions[k]);
    }
}

}  // namespace

heap_sift sift_down(std::span<char> heap, std::size_t first, std::size_t last) {
    assert(first >= 1);
    assert(last < heap.size());
    heap_sift sift;
    if (first > last) {
        return sift;
    }
    std::size_t a = first;
    sift.passed.push_back(a);
    // Halving finds the positions that have a left child: with `last` 5, position 2 has children 4
    // and 5, while 3 would need 6 and ends the loop.
    while (a <= last / 2) {
        const std::size_t l = 2 * a;
        // A position with only its left child compares that child with itself.
        const std::size_t r = 2 * a + 1 > last ? last : 2 * a + 1;
        // The left child wins a tie.
        const std::size_t s = heap[l] > heap[r] ? r : l;
        // The child not taken; none when the left child is the only one.
        const std::size_t other = 2 * a + 1 > last ? 0 : s == l ? r : l;
        const bool exchanged = heap[s] < heap[a];
        // Recorded before the swap, so both letters are noted where they stood when compared.
        sift.compared.push_back(
            {a, heap[a], s, heap[s], other, other == 0 ? '\0' : heap[other], exchanged});
        if (!exchanged) {
            break;
        }
        std::swap(heap[s], heap[a]);
        a = s;
        sift.passed.push_back(a);
    }
    return sift;
}

min_heap::min_heap(field_reader::data_file& data) : file(data), heap(1, '\0') {}

heap_sift min_heap::sift_up(char letter) {
    if (heap.size() <= heap_size) {
        heap.resize(heap_size + 1);
    }
    heap[heap_size] = letter;
    std::size_t p = heap_size;
    std::size_t q = p / 2;
    heap_sift sift{{p}, {}};
    // Stopping at 1 keeps the unused position 0 out of the comparisons. Inserting A under B D C
    // starts at 4, passes D at 2 and B at 1, and leaves A B C D with the path 4, 2, 1.
    while (p > 1) {
        // Strictly less: a letter equal to its parent's stops, so ties keep their order.
        const bool exchanged = heap[p] < heap[q];
        sift.compared.push_back({p, heap[p], q, heap[q], 0, '\0', exchanged});
        if (!exchanged) {
            break;
        }
        std::swap(heap[p], heap[q]);
        p = q;
        q = p / 2;
        sift.passed.push_back(p);
    }
    return sift;
}

std::optional<heap_insertion> min_heap::insert_next_letter() {
    for (;;) {
        // The byte read last, 0 to 255, or the end: kept wider than a byte so that the
        // byte 255 stays a byte and only the real end stops the reading.
        const int current_char = file.read_char();
        if (current_char == field_reader::data_file::end_of_file) {
            return std::nullopt;
        }
        if (is_letter(current_char)) {
            const char letter = static_cast<char>(current_char);
            // Counted first, because sift_up stores the letter at position heap_size.
            ++heap_size;
            heap_sift rise = sift_up(letter);
            return heap_insertion{letter, std::move(rise.passed), std::move(rise.compared)};
        }
    }
}

heap_removal min_heap::remove_smallest() {
    assert(heap_size > 0);
    // The letter and its source position are saved before the next two lines overwrite them.
    heap_removal removed{heap[1], heap_size > 1 ? heap_size : 0, {}, {}};
    heap[1] = heap[heap_size];
    --heap_size;
    // The array keeps its length, so the lowered count is what bounds the sink. From A B C D, D
    // moves to 1 and sinks below B, giving B D C; after the last letter is removed, the range 1 to
    // 0 is empty and so are both records.
    heap_sift sink = sift_down(heap, 1, heap_size);
    removed.sink = std::move(sink.passed);
    removed.compared = std::move(sink.compared);
    return removed;
}

std::optional<step> min_heap::next_step() {
    switch (next) {
    case stage::building:
        if (std::optional<heap_insertion> inserted = insert_next_letter()) {
            return std::move(*inserted);
        }
        // Set before returning, so the building's end is reported once, even for a file without
        // letters.
        next = stage::emptying;
        return heap_built{};
    case stage::emptying:
        if (heap_size > 0) {
            return remove_smallest();
        }
        next = stage::done;
        file.close();
        break;
    case stage::done:
        break;
    }
    return std::nullopt;
}

void print_step(program_entry::report& out, const min_heap& after, const heap_insertion& inserted) {
    out.print("\n%c:  ", inserted.letter);
    out.print("%2d  ", static_cast<int>(after.letters_in_heap()));
    print_heap(out, after);
}

void print_step(program_entry::report& out, const min_heap& /*after*/,
                const heap_built& /*built*/) {
    out.print("\n\n");
}

void print_step(program_entry::report& out, const min_heap& after, const heap_removal& removed) {
    out.print("%c:  %2d  ", removed.letter, static_cast<int>(after.letters_in_heap()));
    print_heap(out, after);
    out.print("\n");
}

void print_step(program_entry::report& out, const min_heap& after, const step& taken) {
    // Each alternative needs its own overload: one without would convert back to `step` and call
    // this function again without end.
    std::visit([&](const auto& each) { print_step(out, after, each); }, taken);
}

}  // namespace letter_heap
