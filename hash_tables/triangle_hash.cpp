#include "hash_tables/triangle_hash.hpp"

#include "field_reader/field_reader.hpp"

#include <cassert>
#include <optional>
#include <utility>
#include <variant>

namespace hash_tables {

namespace {

// An int taken modulo 65536 and read as a signed 16-bit value.
std::int16_t wrap_integer(int value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// The next record, or no record once one with a zero key field has been read. All
// four fields of that terminating record are read all the same, the data field too.
std::optional<key_record> read_record(field_reader::data_file& file) {
    key_record record;
    bool more_data = true;
    for (int position = 1; position <= 3; ++position) {
        record.key[position] = field_reader::read_integer(file);
        if (record.key[position] == 0) {
            more_data = false;
        }
    }
    record.data = field_reader::read_integer(file);
    if (!more_data) {
        return std::nullopt;
    }
    return record;
}

}  // namespace

std::int16_t key_number(const key_record& record) {
    return wrap_integer((record.key[1] * 10 + record.key[2]) * 10 + record.key[3]);
}

std::int16_t hash_slot(std::int16_t number, std::int16_t probe, std::int16_t size) {
    assert(size >= 1 && size <= largest_table_size);
    const std::int16_t sum = wrap_integer(number + probe);
    // A negative sum would leave a negative remainder; take the one in 0 to size - 1.
    int remainder = sum % size;
    if (remainder < 0) {
        remainder += size;
    }
    return static_cast<std::int16_t>(remainder + 1);
}

std::vector<key_record> read_records(field_reader::data_file& file) {
    std::vector<key_record> records;
    while (const std::optional<key_record> record = read_record(file)) {
        records.push_back(*record);
    }
    file.close();
    return records;
}

triangle_sweep::triangle_sweep(std::vector<key_record> records_read, std::int16_t first_table_size)
    : records(std::move(records_read)), table_size(first_table_size) {
    assert(first_table_size >= smallest_table_size && first_table_size <= largest_table_size);
}

void triangle_sweep::clear_table() {
    for (int slot_number = 1; slot_number <= table_size; ++slot_number) {
        hash_table[static_cast<std::size_t>(slot_number)] = key_record{};
    }
}

void triangle_sweep::store_record(const key_record& record, std::int16_t slot_number) {
    assert(slot_number >= 1 && slot_number <= table_size);
    hash_table[static_cast<std::size_t>(slot_number)] = record;
}

record_insertion triangle_sweep::insert_record(const key_record& record) {
    // The probing takes the size and the slots by value, so that the slot numbers it
    // writes down cannot be taken for changes to them: both stay in registers.
    const std::int16_t number = key_number(record);
    const std::int16_t size = table_size;
    const key_record* const slots = hash_table.data();
    record_insertion insertion{
        size, next_record + 1, record,
        probe_linearly(
            size, [number, size](std::int16_t probe) { return hash_slot(number, probe, size); },
            [slots](std::int16_t slot_number) { return slots[slot_number].key[1] != 0; })};
    store_record(record, insertion.tried.last_slot());
    // Every probe counts as a try; the pass's total wraps like any Integer.
    tries = wrap_integer(tries + insertion.tried.probe_count);
    return insertion;
}

std::optional<sweep_step> triangle_sweep::next_step() {
    if (table_size < smallest_table_size) {
        return std::nullopt;
    }
    if (!pass_started) {
        pass_started = true;
        tries = 0;
        next_record = 0;
        clear_table();
    }
    if (next_record < records.size()) {
        record_insertion insertion = insert_record(records[next_record]);
        ++next_record;
        return insertion;
    }
    const pass_summary summary{tries, table_size};
    pass_started = false;
    --table_size;
    return summary;
}

const key_record& triangle_sweep::slot(std::int16_t slot_number) const {
    assert(slot_number >= 1 && slot_number <= largest_table_size);
    return hash_table[static_cast<std::size_t>(slot_number)];
}

void print_sweep_step(program_entry::report& out, const sweep_step& step) {
    if (const auto* summary = std::get_if<pass_summary>(&step)) {
        out.print("Total tries / array size = %3d%3d%7.2f\n", summary->tries, summary->table_size,
                  summary->ratio());
    }
}

}  // namespace hash_tables
