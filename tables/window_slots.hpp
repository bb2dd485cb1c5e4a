// The window of wrap_index: six consecutive indices, starting at `window_base`, mapped
// into a window of four slots by subtracting the base and masking the difference with
// `window_mask`.
//
// The base is 125 and the mask 0 until the report's first step sets it to 3, the low
// two bits: the slots then run 0, 1, 2, 3 and start again at 0, so 125 to 130 map to
// 0, 1, 2, 3, 0, 1. All arithmetic is 16-bit two's complement. The report is a run of
// steps (next_step): the opening, which prints an empty line and sets the mask, then
// one row an index. Each step returns a record and prints nothing; print_step writes
// its lines.
#pragma once

#include "program_entry/report.hpp"

#include <cstdint>
#include <optional>
#include <variant>

namespace tables {

inline constexpr std::int16_t window_count = 6;  // indices mapped

// The report's opening: the empty line, then the mask set.
struct window_opened {
    std::int16_t window_mask;
};

// One row: an index, its distance from the base and its slot, the distance masked.
struct slot_row {
    std::int16_t current_index;
    std::int16_t distance;
    std::int16_t slot;
};

using window_step = std::variant<window_opened, slot_row>;

class window_slots {
public:
    window_slots() = default;

    std::int16_t window_base() const { return window_base_; }
    std::int16_t window_mask() const { return window_mask_; }

    // The distance of `index` from the base: index - base, wrapped to 16 bits.
    std::int16_t window_distance(std::int16_t index) const;

    // The slot of `index`: its distance from the base, masked.
    std::int16_t window_slot(std::int16_t index) const;

    // The run's next step: the opening, then the row of each index from the base
    // while it lies below base + 6; none after the last row.
    std::optional<window_step> next_step();

private:
    std::int16_t window_base_ = 125;
    std::int16_t window_mask_ = 0;
    std::int16_t current_index_ = 0;  // of the next row, once the window is open
    bool opened_ = false;
};

// Writes a step's lines: the opening as "\n", a row as "%d  %d\n" with the index and
// its slot.
void print_step(program_entry::report& out, const window_step& step);

}  // namespace tables
