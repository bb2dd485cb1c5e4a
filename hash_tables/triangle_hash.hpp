// The triangle-key hash table of hash_sweep: an open-addressing table of up to 50
// slots (1 to 50, slot 0 unused) filled by linear probing from the records of
// "TRIANG.DAT", once for each table size from 50 down to 13. The records are read
// once and every pass runs over them.
//
// A record is three key fields and one data field. A slot is empty while its key 1 is
// 0; a record with a zero key field ends the data and is never stored, so an occupied
// slot never has key 1 of 0. Equal keys are not detected: a copy goes to the next
// empty slot. When every slot of the pass is taken, the record overwrites the slot of
// its last probe, the one just before its home slot in probing order.
//
// A run: triangle_sweep's next_step gives, pass by pass, each record's insertion and
// then the pass's summary; print_sweep_step writes the summary's line.
//
// All Integer arithmetic here wraps modulo 65536 and is read as signed.
#pragma once

#include "field_reader/data_file.hpp"
#include "hash_tables/linear_probing.hpp"
#include "program_entry/report.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace hash_tables {

inline constexpr std::int16_t largest_table_size = 50;
inline constexpr std::int16_t smallest_table_size = 13;
static_assert(largest_table_size <= most_slots);

// Every pass's ratio divides its tries by the smallest table size of the sweep, whatever
// the pass's own size is.
inline constexpr double ratio_divisor = smallest_table_size;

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

// The records of the open `file` up to the terminating one, in the file's order. The
// terminating record is read in full (a fault in its fields is fatal) but not kept, and
// nothing after it is read; the file is then closed. Throws fatal_error as the field
// reader does, or std::bad_alloc.
std::vector<key_record> read_records(field_reader::data_file& file);

// One record stored in a pass: the pass's table size, which record of the pass it is
// (from 1), the record, and the slots tried, the last the one it went to.
struct record_insertion {
    std::int16_t table_size = 0;
    std::size_t record_number = 0;
    key_record record;
    slots_tried tried;
};

// The end of a pass: its tries, one for every probe made (wrapped like any Integer),
// and its table size; its line's last column is ratio(), the tries over 13.
struct pass_summary {
    std::int16_t tries = 0;
    std::int16_t table_size = 0;

    double ratio() const { return tries / ratio_divisor; }
};

using sweep_step = std::variant<record_insertion, pass_summary>;

class triangle_sweep {
public:
    // A sweep over `records_read` from `first_table_size` slots down to 13, the table all
    // empty. The program's sweep starts at 50.
    // REQUIRES: 13 <= first_table_size <= 50; no record has a zero key field.
    explicit triangle_sweep(std::vector<key_record> records_read,
                            std::int16_t first_table_size = largest_table_size);

    // The run's next step: in each pass, from the first table size down to 13, the
    // insertion of every record in turn, then the pass's summary; none after the pass
    // at 13. A pass starts, at its first step, with its tries at 0 and slots 1 to its
    // size cleared.
    std::optional<sweep_step> next_step();

    // What slot `slot_number` holds as the last step left it. Slots above the current
    // pass's size keep what an earlier, larger pass left there.
    // REQUIRES: 1 <= slot_number <= 50.
    const key_record& slot(std::int16_t slot_number) const;

private:
    // Empties slots 1 to table_size and leaves the slots above them as they are.
    void clear_table();
    void store_record(const key_record& record, std::int16_t slot_number);
    // Inserts `record` by linear probing into slots 1 to table_size, counting a try
    // for every probe.
    record_insertion insert_record(const key_record& record);

    std::vector<key_record> records;
    std::array<key_record, largest_table_size + 1> hash_table{};
    std::int16_t table_size;
    std::int16_t tries = 0;
    std::size_t next_record = 0;  // records inserted in the current pass
    bool pass_started = false;
};

// A step's lines: a summary's line, "Total tries / array size = ..."; an insertion
// prints nothing.
void print_sweep_step(program_entry::report& out, const sweep_step& step);

}  // namespace hash_tables
