// hash_sweep's passes over arbitrary bytes as "TRIANG.DAT". The table size checked,
// 13 to 50, follows from the input's length, so the corpus covers every size without
// the size taking bytes away from the file. A sweep over the records read runs two
// passes that reach it: from one size larger down to it, or at 50 from 50 down to 49.
// The second pass thus runs on the table that the first left behind.
//
// Every step is checked against a model of its pass (a table of taken flags, probed
// from each record's home slot), and each pass's summary against the counts. A breach
// stops the fuzzer (a trap):
//   - the records read are the records before the first with a zero key field, counted
//     with the field reader alone;
//   - each insertion is the pass's next record, tries the slots of its probe numbers in
//     order (worked out apart from the sweep's hash), as many as the model, and ends
//     where the model stores it, overwriting where the model does, and the table then
//     holds it there;
//   - the summary's tries are the insertions' probes, wrapped as an Integer: never fewer
//     than the records stored, never more than one a slot for each, while the largest
//     total fits; its line is one line;
//   - after a pass, as many of its slots are taken as it stored records into empty
//     slots: the earlier pass left nothing behind in them. (Mostly that is every record,
//     up to the table size; but a key number whose sum with the probe number passes
//     32767 wraps to a slot out of turn, so its probes can miss an empty slot and
//     overwrite a taken one.)
#include "field_reader/field_reader.hpp"
#include "hash_tables/triangle_hash.hpp"
#include "program_entry/program_entry.hpp"
#include "program_entry/report.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace hash_tables;

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

// The records before the terminating one, counted with the field reader alone: four
// fields a record, the first with a zero key field ends the data.
std::size_t records_in(std::span<const unsigned char> bytes) {
    field_reader::data_file file("TRIANG.DAT", bytes);
    std::size_t records = 0;
    for (;;) {
        const bool key1 = field_reader::read_integer(file) != 0;
        const bool key2 = field_reader::read_integer(file) != 0;
        const bool key3 = field_reader::read_integer(file) != 0;
        field_reader::read_integer(file);
        if (!(key1 && key2 && key3)) {
            return records;
        }
        ++records;
    }
}

// The slot of probe number `probe` of key number `key` at `table_size` slots, worked
// out apart from the sweep's own hash: the Integer sum, its remainder taken up into 0
// to table_size - 1, plus 1.
[[clang::no_sanitize("coverage")]] std::int16_t model_slot(std::int16_t key, std::int16_t probe,
                                                           std::int16_t table_size) {
    const auto sum = static_cast<std::int16_t>(static_cast<std::uint16_t>(key + probe));
    return static_cast<std::int16_t>((sum % table_size + table_size) % table_size + 1);
}

// Checks the sweep's next pass, at `table_size`, step by step. The checks themselves
// are left out of the coverage that steers the fuzzer: their comparisons, one a probe,
// would cost more than the pass they check and tell it nothing about the sweep.
[[clang::no_sanitize("coverage")]] void check_pass(triangle_sweep& sweep,
                                                   const std::vector<key_record>& records,
                                                   std::int16_t table_size) {
    std::array<bool, largest_table_size + 1> taken{};
    long probes = 0;
    long filled = 0;  // the insertions into an empty slot
    for (std::size_t number = 1; number <= records.size(); ++number) {
        const std::optional<sweep_step> step = sweep.next_step();
        require(step.has_value() && std::holds_alternative<record_insertion>(*step));
        const record_insertion& insertion = std::get<record_insertion>(*step);
        const key_record& record = records[number - 1];
        require(insertion.table_size == table_size && insertion.record_number == number);
        require(insertion.record.key[1] == record.key[1] &&
                insertion.record.key[2] == record.key[2] &&
                insertion.record.key[3] == record.key[3] && insertion.record.data == record.data);

        // The model probes as the pass must, and each slot it probes is the one the
        // insertion tried at that probe number.
        const std::int16_t key = key_number(record);
        const slots_tried& tried = insertion.tried;
        std::int16_t probe = 0;
        std::int16_t slot = 0;
        do {
            slot = model_slot(key, probe, table_size);
            require(probe < tried.probe_count &&
                    tried.slot[static_cast<std::size_t>(probe)] == slot);
            ++probe;
        } while (taken[static_cast<std::size_t>(slot)] && probe != table_size);
        require(probe == tried.probe_count &&
                tried.overwrote == taken[static_cast<std::size_t>(slot)]);
        filled += tried.overwrote ? 0 : 1;
        taken[static_cast<std::size_t>(slot)] = true;
        const key_record& held = sweep.slot(slot);
        require(held.key[1] == record.key[1] && held.key[2] == record.key[2] &&
                held.key[3] == record.key[3] && held.data == record.data);
        probes += tried.probe_count;
    }

    const std::optional<sweep_step> step = sweep.next_step();
    require(step.has_value() && std::holds_alternative<pass_summary>(*step));
    const pass_summary& summary = std::get<pass_summary>(*step);
    require(summary.table_size == table_size);
    require(summary.tries == static_cast<std::int16_t>(static_cast<std::uint16_t>(probes)));
    const auto stored = static_cast<long>(records.size());
    // The tries wrap as an Integer; the bounds hold while the largest total fits.
    if (stored * table_size <= INT16_MAX) {
        require(summary.tries >= stored && summary.tries <= stored * table_size);
    }
    std::string line;
    program_entry::report out(line);
    print_sweep_step(out, *step);
    require(line.find('\n') == line.size() - 1);

    long occupied = 0;
    for (std::int16_t slot = 1; slot <= table_size; ++slot) {
        occupied += sweep.slot(slot).key[1] != 0 ? 1 : 0;
    }
    require(occupied == filled);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t sizes = largest_table_size - smallest_table_size + 1;
    const auto checked_size = static_cast<std::int16_t>(smallest_table_size + size % sizes);
    const std::span<const unsigned char> bytes(data, size);
    std::vector<key_record> records;
    try {
        field_reader::data_file file("TRIANG.DAT", bytes);
        records = read_records(file);
    } catch (const program_entry::fatal_error&) {
        // The program stops here with its message, before the first pass's line.
        return 0;
    }
    require(records.size() == records_in(bytes));
    const auto first_size =
        static_cast<std::int16_t>(std::min<int>(checked_size + 1, largest_table_size));
    triangle_sweep sweep(records, first_size);
    check_pass(sweep, records, first_size);
    check_pass(sweep, records, static_cast<std::int16_t>(first_size - 1));
    return 0;
}
