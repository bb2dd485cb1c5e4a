// The triangle-key hash table of hash_sweep: one program-wide open-addressing table of
// up to 50 slots (1 to 50, slot 0 unused) filled by linear probing from the records of
// "TRIANG.DAT", once for each table size. The records are read once and every pass
// runs over them.
//
// A record is three key fields and one data field. A slot is empty while its key 1 is
// 0; a record with a zero key field ends the data and is never stored, so an occupied
// slot never has key 1 of 0. Equal keys are not detected: a copy goes to the next
// empty slot. When every slot of the pass is taken, the record overwrites the slot of
// its last probe, the one just before its home slot in probing order.
//
// All Integer arithmetic here wraps modulo 65536 and is read as signed.
#pragma once

#include "field_reader/data_file.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

inline constexpr std::int16_t largest_table_size = 50;
inline constexpr std::int16_t smallest_table_size = 13;

struct key_record {
    std::int16_t key[4] = {};  // key 1 to key 3 at positions 1 to 3
    std::int16_t data = 0;     // carried along, never hashed
};

// (key 1 x 10 + key 2) x 10 + key 3, wrapped to an Integer.
std::int16_t key_number(const key_record& record);

// The slot of probe number `probe` for a key number in a table of `table_size` slots:
// the non-negative remainder of the wrapped sum key_number + probe, plus 1, so always
// 1 to table_size. Probe 0 gives the home slot; each further probe moves one slot on,
// from slot table_size round to slot 1.
// REQUIRES: 1 <= table_size <= 50.
std::int16_t hash_slot(std::int16_t key_number, std::int16_t probe, std::int16_t table_size);

// What inserting one record did: the record, the slots it probed in order (its home
// slot first, the slot it was stored in last), and whether that slot held a record
// (only when every slot of the pass was taken).
struct record_insertion {
    key_record record;
    std::array<std::int16_t, largest_table_size> tried{};
    std::int16_t probes = 0;  // 1 to the pass's table size
    bool overwrote = false;

    std::span<const std::int16_t> slots_tried() const {
        return std::span<const std::int16_t>(tried).first(static_cast<std::size_t>(probes));
    }
    std::int16_t home_slot() const { return tried[0]; }
    std::int16_t stored_slot() const { return tried[static_cast<std::size_t>(probes - 1)]; }
};

// The records of the open `file` up to the terminating one, in the file's order. The
// terminating record is read in full (a fault in its fields is fatal) but not kept, and
// nothing after it is read; the file is then closed. Throws fatal_error as the field
// reader does, or std::bad_alloc.
std::vector<key_record> read_records(field_reader::data_file& file);

// One pass of the sweep over the records read, at one table size, a record at a time.
// The pass starts by clearing its slots; each insert_next inserts the next record,
// counting a try for every probe; finish writes the pass's line. The slots are the
// program-wide table, so one pass runs at a time.
class hash_pass {
public:
    // Clears slots 1 to table_size and starts the count of tries at 0.
    // REQUIRES: 1 <= table_size <= 50; `records` outlives the pass; no record has a
    // zero key field.
    hash_pass(std::span<const key_record> records, std::int16_t table_size);

    // Inserts the next record by linear probing into the pass's slots; once every
    // record is in, returns none.
    std::optional<record_insertion> insert_next();

    // Writes the line "Total tries / array size = ..." to `out` and returns the pass's
    // tries, one for every probe made (wrapped like any Integer).
    // REQUIRES: out is not null; insert_next has returned none.
    std::int16_t finish(std::FILE* out) const;

    std::int16_t table_size() const { return table_size_; }

private:
    std::span<const key_record> records_;
    std::size_t next_ = 0;
    std::int16_t table_size_;
    std::int16_t tries_ = 0;
};

// One whole pass over `records` at `table_size` slots (hash_pass): clears the slots of
// the pass, inserts each record, writes the pass's line to `out` and returns the pass's
// tries. Starts from fresh pass state, so it can run any number of times over the same
// records.
// REQUIRES: out is not null; 1 <= table_size <= 50; no record has a zero key field.
std::int16_t sweep_pass(std::FILE* out, std::span<const key_record> records,
                        std::int16_t table_size);

// One pass over the records of the open `file` (read_records, then the pass above).
// Throws fatal_error as the field reader does, before the line is written.
// REQUIRES: out is not null; 1 <= table_size <= 50.
std::int16_t sweep_pass(std::FILE* out, field_reader::data_file& file, std::int16_t table_size);

// What slot `slot` of the table holds: after a pass at some size, slots 1 to that
// size are the pass's table. For code that walks the table itself.
// REQUIRES: 1 <= slot <= 50.
const key_record& table_record(std::int16_t slot);
