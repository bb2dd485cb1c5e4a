/*
 * Hands out the rows of a run one call at a time, keeping position and mask in the object between
 * calls; printing needs only the returned record.
 */
#include "tables/window_slots.hpp"

namespace tables {

std::int16_t window_slots::window_distance(std::int16_t index) const {
    // The difference wraps modulo 65536.
    return static_cast<std::int16_t>(index - window_base_);
}

std::int16_t window_slots::window_slot(std::int16_t index) const {
    // A negative distance still lands in the window: 124 gives -1, all bits set, and -1 & 3 is 3.
    return static_cast<std::int16_t>(window_distance(index) & window_mask_);
}

std::optional<window_step> window_slots::next_step() {
    if (!opened_) {
        opened_ = true;
        window_mask_ = 3;
        current_index_ = window_base_;
        return window_opened{window_mask_};
    }
    // 125 + 6 is 131, so 130 gets the last row; the index then stays at 131 and further calls
    // return none.
    const auto end = static_cast<std::int16_t>(window_base_ + window_count);
    if (current_index_ >= end) {
        return std::nullopt;
    }
    const std::int16_t index = current_index_;
    current_index_ = static_cast<std::int16_t>(index + 1);
    return slot_row{index, window_distance(index), window_slot(index)};
}

void print_step(program_entry::report& out, const window_step& step) {
    if (const auto* row = std::get_if<slot_row>(&step)) {
        out.print("%d  %d\n", row->current_index, row->slot);
    } else {
        out.print("\n");
    }
}

}  // namespace tables
