// The five-slot table of hash_probe, filled by linear probing from four built-in
// entries.
//
// A slot is empty while its key is 0; every built-in key is positive, so a stored
// entry is never taken for an empty slot. An insertion makes at most 5 probes: an
// entry meeting a full table overwrites the slot of its fifth. Every insertion probes
// what the earlier ones of the same table stored, and the final dump prints it.
//
// A run: five_slot_table's next_step gives the four insertions in order, then the
// table dump; print_probe_step writes each step's lines.
#pragma once

#include "hash_tables/linear_probing.hpp"
#include "program_entry/report.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace hash_tables {

inline constexpr std::int16_t slot_count = 5;
inline constexpr int source_count = 4;

struct probe_entry {
    double value = 0.0;
    std::int16_t key = 0;
};

// The built-in entries, 1 to 4 (entry 0 unused), inserted in this order.
inline constexpr probe_entry source_entries[source_count + 1] = {
    {}, {3.576, 131}, {-0.106, 337}, {1.03, 852}, {-5.664, 945},
};

// One insertion: the entry inserted, as it now stands in its slot (the last slot
// tried), and the slots tried.
struct probe_insertion {
    int entry_number = 0;
    probe_entry stored;
    slots_tried tried;
};

// The table after the last insertion, slots 1 to 5 (slot 0 unused).
struct table_dump {
    std::array<probe_entry, slot_count + 1> slots{};
};

using probe_step = std::variant<probe_insertion, table_dump>;

class five_slot_table {
public:
    // Every slot empty: value 0.0, key 0.
    five_slot_table() = default;

    // The run's next step: the insertion of entries 1 to 4 in turn, then the table
    // dump; none after that.
    std::optional<probe_step> next_step();

    // Inserts the built-in entry `entry_number` by linear probing, from its home slot
    // on until a slot is empty or all five have been probed, into the last slot
    // probed. next_step inserts each entry once, in order; an entry may be inserted
    // again, into a full table too.
    // REQUIRES: 1 <= entry_number <= 4.
    probe_insertion insert_entry(int entry_number);

    // What slot `slot_number` holds now.
    // REQUIRES: 1 <= slot_number <= 5.
    const probe_entry& slot(int slot_number) const;

private:
    std::array<probe_entry, slot_count + 1> probe_table{};
    int entry_number = 0;  // the last entry that next_step inserted
    bool dumped = false;
};

// A step's lines: an insertion's log line (the slot, the entry number, the slot's value
// and key as stored, and the occupied slots met first); for the dump, an empty line,
// then every slot, empty ones too.
void print_probe_step(program_entry::report& out, const probe_step& step);

}  // namespace hash_tables
