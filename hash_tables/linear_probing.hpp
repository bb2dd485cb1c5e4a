// Linear probing, the one search for a slot of both hash programs: hash_probe's five
// slots and every pass of hash_sweep. Each program brings its own slot of each probe
// number (its hash, moved on one slot a probe) and its own test of a slot being taken;
// the probing and its record are the same.
//
// The probing starts from the home slot (probe number 0) and goes on while the slot
// is taken, until the table size has been probed: a full table ends the probing after
// exactly table_size probes, on the slot just before the home slot in probing order,
// which its entry then overwrites. Storing is the caller's.
#pragma once

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

namespace hash_tables {

// The largest table either program probes: hash_sweep's first pass, 50 slots.
inline constexpr std::int16_t most_slots = 50;

// What one insertion's probing did: the slots it tried, in order, its home slot first
// and the slot it ends on last, and whether that last slot was taken. Only then were
// all slots tried taken: a full table, as a rule (hash_sweep's probing can skip a slot
// where its Integer sum wraps).
struct slots_tried {
    std::array<std::int16_t, most_slots> slot{};  // slot[p]: the slot of probe number p
    std::int16_t probe_count = 0;                 // 1 to the table size
    bool overwrote = false;

    std::span<const std::int16_t> in_order() const {
        return std::span<const std::int16_t>(slot).first(static_cast<std::size_t>(probe_count));
    }
    std::int16_t home_slot() const { return slot[0]; }
    // The slot the entry goes to: the first empty one, or the last tried.
    std::int16_t last_slot() const { return slot[static_cast<std::size_t>(probe_count - 1)]; }
};

// Probes slot_of(0), slot_of(1), ... while taken(slot) holds, table_size probes at the
// most, and returns the slots tried.
// REQUIRES: 1 <= table_size <= 50; slot_of gives a slot that `taken` can test.
template <std::invocable<std::int16_t> SlotOfProbe, std::predicate<std::int16_t> SlotTaken>
slots_tried probe_linearly(std::int16_t table_size, SlotOfProbe slot_of, SlotTaken taken) {
    assert(table_size >= 1 && table_size <= most_slots);
    slots_tried tried;
    bool slot_taken = false;
    do {
        const std::int16_t slot = slot_of(tried.probe_count);
        tried.slot[static_cast<std::size_t>(tried.probe_count)] = slot;
        ++tried.probe_count;
        slot_taken = taken(slot);
    } while (slot_taken && tried.probe_count != table_size);
    tried.overwrote = slot_taken;
    return tried;
}

}  // namespace hash_tables
