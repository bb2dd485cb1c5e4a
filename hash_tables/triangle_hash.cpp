#include "hash_tables/triangle_hash.hpp"

#include "field_reader/field_reader.hpp"

#include <cassert>
#include <cstdio>
#include <optional>

namespace {

// The table outlives each pass: slots above a pass's size keep what an earlier,
// larger pass left there, and no probe of the smaller pass reaches them.
key_record hash_table[largest_table_size + 1];

// Every pass's ratio divides by the smallest table size of the sweep, whatever the
// pass's own size is.
constexpr double ratio_divisor = smallest_table_size;

// An int taken modulo 65536 and read as a signed 16-bit value.
std::int16_t wrap_integer(int value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// The next record, or no record once one with a zero key field has been read. All
// four fields of that terminating record are read all the same, the data field too.
std::optional<key_record> read_record(data_file& file) {
    key_record record;
    bool more_data = true;
    for (int position = 1; position <= 3; ++position) {
        record.key[position] = read_integer(file);
        if (record.key[position] == 0) {
            more_data = false;
        }
    }
    record.data = read_integer(file);
    if (!more_data) {
        return std::nullopt;
    }
    return record;
}

// Empties slots 1 to table_size and leaves the slots above them as they are.
// REQUIRES: 1 <= table_size <= 50.
void clear_table(std::int16_t table_size) {
    assert(table_size >= 1 && table_size <= largest_table_size);
    for (int slot = 1; slot <= table_size; ++slot) {
        hash_table[slot] = key_record{};
    }
}

// REQUIRES: 1 <= slot <= 50.
void store_record(const key_record& record, std::int16_t slot) {
    assert(slot >= 1 && slot <= largest_table_size);
    hash_table[slot] = record;
}

// Inserts `record` by linear probing into the first `table_size` slots and returns
// the probes it cost, 1 to table_size; a full table ends the probing after
// table_size probes, overwriting the slot of the last one.
// REQUIRES: 1 <= table_size <= 50.
std::int16_t insert_record(const key_record& record, std::int16_t table_size) {
    assert(table_size >= 1 && table_size <= largest_table_size);
    const std::int16_t number = key_number(record);
    std::int16_t probe_count = 0;
    std::int16_t slot = 0;
    do {
        slot = hash_slot(number, probe_count, table_size);
        ++probe_count;
    } while (hash_table[slot].key[1] != 0 && probe_count != table_size);
    store_record(record, slot);
    return probe_count;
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

std::vector<key_record> read_records(data_file& file) {
    std::vector<key_record> records;
    while (const std::optional<key_record> record = read_record(file)) {
        records.push_back(*record);
    }
    file.close();
    return records;
}

std::int16_t sweep_pass(std::FILE* out, std::span<const key_record> records,
                        std::int16_t table_size) {
    assert(out != nullptr);
    assert(table_size >= 1 && table_size <= largest_table_size);
    std::int16_t tries = 0;
    clear_table(table_size);
    for (const key_record& record : records) {
        // Every probe counts as a try; the pass's total wraps like any Integer.
        tries = wrap_integer(tries + insert_record(record, table_size));
    }
    std::fprintf(out, "Total tries / array size = %3d%3d%7.2f\n", tries, table_size,
                 tries / ratio_divisor);
    return tries;
}

std::int16_t sweep_pass(std::FILE* out, data_file& file, std::int16_t table_size) {
    assert(out != nullptr);
    assert(table_size >= 1 && table_size <= largest_table_size);
    return sweep_pass(out, read_records(file), table_size);
}

const key_record& table_record(std::int16_t slot) {
    assert(slot >= 1 && slot <= largest_table_size);
    return hash_table[slot];
}
