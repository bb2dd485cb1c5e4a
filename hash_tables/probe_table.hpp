// The five-slot table of hash_probe, filled by linear probing from four built-in
// entries.
//
// A slot is empty while its key is 0; every built-in key is positive, so a stored
// entry is never taken for an empty slot. An insertion makes at most 5 probes: an
// entry meeting a full table overwrites the slot of its fifth. The table is
// program-wide: every insertion probes what the earlier ones stored, and the final
// dump prints it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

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

// Called after each insertion with the entry's number and the probes it made, 1 to 5.
using insertion_observer = std::function<void(int entry_number, std::int16_t probes)>;

// Empties every slot, then inserts the built-in entries 1 to 4 in order, writing the
// log line of each to `out`: the slot, the entry number, the slot's value and key as
// stored, and the occupied slots met first. `after_insertion`, when given, sees the
// table after each insertion (the pictures of the manual do).
// REQUIRES: out is open for writing.
void fill_probe_table(std::FILE* out, const insertion_observer& after_insertion = {});

// Writes an empty line, then every slot, empty ones too, to `out`.
// REQUIRES: out is open for writing.
void print_probe_table(std::FILE* out);

// What the table holds at `slot` and the built-in entry `entry_number`.
// REQUIRES: 1 <= slot <= 5; 1 <= entry_number <= 4.
const probe_entry& table_slot(int slot);
const probe_entry& source_entry(int entry_number);
