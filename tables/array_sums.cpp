/*
 * Runs the addition as a small state machine: a call of next_step does one piece of work on the
 * arrays, moves part_ and term_index_ on and returns a record of it. A full run is one filling,
 * five sums and five rows, 11 steps, after which it returns nothing. The printing loop pulls steps
 * until then.
 */
#include "tables/array_sums.hpp"

#include <cassert>
#include <cstddef>

namespace tables {

namespace {

// REQUIRES: 1 <= index <= 5.
std::int16_t& at(term_array& terms, std::int16_t index) {
    assert(1 <= index && index <= last_term_index);
    return terms[static_cast<std::size_t>(index)];
}

std::int16_t next(std::int16_t index) {
    return static_cast<std::int16_t>(index + 1);
}

}  // namespace

void array_sums::fill_terms() {
    for (std::int16_t i = 1; i <= last_term_index; i = next(i)) {
        at(first_terms_, i) = i;
        // The second term falls as the first rises: i = 1 gives 5 - 1 + 1 = 5 and i = 5 gives 1,
        // so each pair sums to 6.
        at(second_terms_, i) = static_cast<std::int16_t>(last_term_index - i + 1);
    }
}

std::optional<sums_step> array_sums::next_step() {
    switch (part_) {
    case part::fill:
        fill_terms();
        part_ = part::add;
        return terms_filled{};
    case part::add: {
        const std::int16_t i = term_index_;
        at(sums_, i) = static_cast<std::int16_t>(at(first_terms_, i) + at(second_terms_, i));
        term_index_ = next(i);
        if (i == last_term_index) {
            // The table shares this index, so it goes back to 1; left at 6, the first row would
            // fail the assertion in at.
            term_index_ = 1;
            part_ = part::table;
        }
        return sum_made{i, at(first_terms_, i), at(second_terms_, i), at(sums_, i)};
    }
    case part::table: {
        const std::int16_t i = term_index_;
        term_index_ = next(i);
        if (i == last_term_index) {
            part_ = part::done;
        }
        return sum_row{i, at(first_terms_, i), at(second_terms_, i), at(sums_, i)};
    }
    case part::done:
        break;
    }
    return std::nullopt;
}

void print_step(program_entry::report& out, const sums_step& step) {
    if (const auto* row = std::get_if<sum_row>(&step)) {
        out.print("%d  %d  %d  %d\n", row->term_index, row->first_term, row->second_term, row->sum);
    }
}

void print_sum_table(program_entry::report& out, array_sums& arrays) {
    while (const std::optional<sums_step> step = arrays.next_step()) {
        print_step(out, *step);
    }
}

}  // namespace tables
