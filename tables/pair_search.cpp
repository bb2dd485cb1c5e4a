/*
 * Searches two arrays for an index true in both, then hands out their rows and the verdict, one
 * step for each call of next_step. The search and the table share pair_index_, while pair_found_
 * carries the search's result across the table to the verdict. A full run is five tries, five rows
 * and one verdict, 11 steps, and then nothing more.
 */
#include "tables/pair_search.hpp"

#include <cassert>
#include <cstddef>

namespace tables {

namespace {

constexpr std::int16_t last_index = last_truth_index;

std::int16_t entry(const truth_array& array, std::int16_t index) {
    return array[static_cast<std::size_t>(index)];
}

std::int16_t next(std::int16_t index) {
    return static_cast<std::int16_t>(index + 1);
}

const char* truth_text(bool truth) {
    return truth ? "TRUE" : "FALSE";
}

}  // namespace

pair_search::pair_search() {
    set_arrays();
}

void pair_search::set_arrays() {
    // The fills come first because they would wipe out the entries set below. Index 2 is then the
    // only one true in both arrays, so this pair of arrays gives the verdict TRUE.
    first_array_.fill(0);
    second_array_.fill(0);
    first_array_[2] = 1;
    second_array_[2] = 1;
    first_array_[1] = 1;
}

pair_search::pair_search(const truth_array& first_array, const truth_array& second_array)
    : first_array_(first_array), second_array_(second_array) {}

bool pair_search::true_in_both(std::int16_t i) const {
    assert(1 <= i && i <= last_index);
    // Any entry other than 0 counts as true, and each is tested by itself: 1 and 2 are true in
    // both, though their bitwise "and" is 0.
    return entry(first_array_, i) != 0 && entry(second_array_, i) != 0;
}

std::optional<pair_step> pair_search::next_step() {
    const std::int16_t i = pair_index_;
    switch (part_) {
    case part::search: {
        // No early exit: every index is visited, and the flag only ever turns true.
        const bool in_both = true_in_both(i);
        pair_found_ = pair_found_ || in_both;
        if (i == last_index) {
            // The table starts over from index 1, and pair_found_ is final from here on.
            pair_index_ = 1;
            part_ = part::table;
        } else {
            pair_index_ = next(i);
        }
        return pair_tried{i, in_both, pair_found_};
    }
    case part::table:
        pair_index_ = next(i);
        if (i == last_index) {
            part_ = part::verdict;
        }
        return truth_row{i, entry(first_array_, i) != 0, entry(second_array_, i) != 0};
    case part::verdict:
        part_ = part::done;
        return pair_verdict{pair_found_};
    case part::done:
        break;
    }
    return std::nullopt;
}

void print_step(program_entry::report& out, const pair_step& step) {
    if (const auto* row = std::get_if<truth_row>(&step)) {
        // The index is a signed type, so it is converted to match the unsigned "%2u".
        out.print("%2u ", static_cast<unsigned>(row->pair_index));
        out.print("%6s ", truth_text(row->first));
        out.print("%6s\n", truth_text(row->second));
    } else if (const auto* verdict = std::get_if<pair_verdict>(&step)) {
        out.print("%s\n", truth_text(verdict->pair_found));
    }
}

void print_truth_table(program_entry::report& out, pair_search& search) {
    while (const std::optional<pair_step> step = search.next_step()) {
        print_step(out, *step);
    }
}

}  // namespace tables
