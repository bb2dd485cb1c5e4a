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
// the slots it probed, 1 to table_size of them; a full table ends the probing after
// table_size probes, overwriting the slot of the last one.
// REQUIRES: 1 <= table_size <= 50.
record_insertion insert_record(const key_record& record, std::int16_t table_size) {
    assert(table_size >= 1 && table_size <= largest_table_size);
    const std::int16_t number = key_number(record);
    record_insertion insertion;
    insertion.record = record;
    std::int16_t slot = 0;
    do {
        slot = hash_slot(number, insertion.probes, table_size);
        insertion.tried[static_cast<std::size_t>(insertion.probes)] = slot;
        ++insertion.probes;
    } while (hash_table[slot].key[1] != 0 && insertion.probes != table_size);
    insertion.overwrote = hash_table[slot].key[1] != 0;
    store_record(record, slot);
    return insertion;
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

hash_pass::hash_pass(std::span<const key_record> records, std::int16_t table_size)
    : records_(records), table_size_(table_size) {
    assert(table_size >= 1 && table_size <= largest_table_size);
    clear_table(table_size);
}

std::optional<record_insertion> hash_pass::insert_next() {
    if (next_ == records_.size()) {
        return std::nullopt;
    }
    record_insertion insertion = insert_record(records_[next_], table_size_);
    ++next_;
    // Every probe counts as a try; the pass's total wraps like any Integer.
    tries_ = wrap_integer(tries_ + insertion.probes);
    return insertion;
}

std::int16_t hash_pass::finish(std::FILE* out) const {
    assert(out != nullptr);
    std::fprintf(out, "Total tries / array size = %3d%3d%7.2f\n", tries_, table_size_,
                 tries_ / ratio_divisor);
    return tries_;
}

std::int16_t sweep_pass(std::FILE* out, std::span<const key_record> records,
                        std::int16_t table_size) {
    hash_pass pass(records, table_size);
    while (pass.insert_next()) {
    }
    return pass.finish(out);
}

std::int16_t sweep_pass(std::FILE* out, field_reader::data_file& file, std::int16_t table_size) {
    assert(out != nullptr);
    assert(table_size >= 1 && table_size <= largest_table_size);
    return sweep_pass(out, read_records(file), table_size);
}

const key_record& table_record(std::int16_t slot) {
    assert(slot >= 1 && slot <= largest_table_size);
    return hash_table[slot];
}
