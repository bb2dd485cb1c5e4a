// The five-slot table of hash_probe, filled by linear probing from four built-in
// entries.
//
// A slot is empty while its key is 0; every built-in key is positive, so a stored
// entry is never taken for an empty slot. An insertion makes at most 5 probes: an
// entry meeting a full table overwrites the slot of its fifth. The table is
// program-wide: every insertion probes what the earlier ones stored, and the final
// dump prints it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

inline constexpr std::int16_t slot_count = 5;
inline constexpr int source_count = 4;

struct probe_entry {
    double value = 0.0;
    std::int16_t key = 0;
};

// The slot of probe number `probe` (0 for the home slot) of `key`: the key's remainder
// by 5 plus 1, moved on one slot a probe, round from slot 5 to slot 1.
// REQUIRES: key + probe is not negative and does not overflow.
std::int16_t probe_slot(std::int16_t key, std::int16_t probe);

// What one insertion did: the slots it probed, in order, the entry's home slot first
// and the slot it was stored in last, and whether that slot held an entry (only when
// every slot was taken).
struct probe_insertion {
    int entry_number = 0;
    std::array<std::int16_t, slot_count> tried{};
    std::int16_t probes = 0;  // 1 to 5
    bool overwrote = false;

    std::span<const std::int16_t> slots_tried() const {
        return std::span<const std::int16_t>(tried).first(static_cast<std::size_t>(probes));
    }
    std::int16_t home_slot() const { return tried[0]; }
    std::int16_t stored_slot() const { return tried[static_cast<std::size_t>(probes - 1)]; }
};

// Empties every slot.
void clear_probe_table();

// Inserts the built-in entry `entry_number` by linear probing, from its home slot on
// until a slot is empty or all five have been probed, and writes its log line to
// `out`: the slot, the entry number, the slot's value and key as stored, and the
// occupied slots met first. Returns the slots it probed.
// REQUIRES: out is open for writing; 1 <= entry_number <= 4.
probe_insertion insert_probe_entry(std::FILE* out, int entry_number);

// Writes an empty line, then every slot, empty ones too, to `out`.
// REQUIRES: out is open for writing.
void print_probe_table(std::FILE* out);

// What the table holds at `slot` and the built-in entry `entry_number`.
// REQUIRES: 1 <= slot <= 5; 1 <= entry_number <= 4.
const probe_entry& table_slot(int slot);
const probe_entry& source_entry(int entry_number);
