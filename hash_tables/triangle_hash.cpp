#include "hash_tables/triangle_hash.hpp"

#include "field_reader/field_reader.hpp"

#include <cstdio>

namespace {

key_record hash_table[largest_table_size + 1];
key_record current_record;
std::int16_t table_size = 0;
std::int16_t tries = 0;
std::int16_t probe_count = 0;
std::int16_t more_data = 0;

// An int taken modulo 65536 and read as a signed 16-bit value.
std::int16_t wrap_integer(int value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// Reads the four fields of the current record; a zero key field ends the data, and
// the fields behind it in the record are read all the same.
void read_record(data_file& file) {
    for (int position = 1; position <= 3; ++position) {
        current_record.key[position] = read_integer(file);
        if (current_record.key[position] == 0) {
            more_data = 0;
        }
    }
    current_record.data = read_integer(file);
}

// Slots above table_size keep what an earlier, larger pass left there; no probe of
// this pass reaches them.
void clear_table() {
    for (int slot = 1; slot <= table_size; ++slot) {
        hash_table[slot] = key_record{};
    }
}

void store_record(std::int16_t slot) {
    hash_table[slot] = current_record;
}

void insert_record() {
    probe_count = 0;
    const std::int16_t number = key_number(current_record);
    std::int16_t slot;
    do {
        slot = hash_slot(number, probe_count, table_size);
        probe_count = wrap_integer(probe_count + 1);
        tries = wrap_integer(tries + 1);
    } while (hash_table[slot].key[1] != 0 && probe_count != table_size);
    store_record(slot);
}

}  // namespace

std::int16_t key_number(const key_record& record) {
    return wrap_integer((record.key[1] * 10 + record.key[2]) * 10 + record.key[3]);
}

std::int16_t hash_slot(std::int16_t number, std::int16_t probe, std::int16_t size) {
    const std::int16_t sum = wrap_integer(number + probe);
    // A negative sum would leave a negative remainder; take the one in 0 to size - 1.
    int remainder = sum % size;
    if (remainder < 0) {
        remainder += size;
    }
    return static_cast<std::int16_t>(remainder + 1);
}

std::int16_t sweep_pass(data_file& file, std::int16_t size) {
    table_size = size;
    tries = 0;
    more_data = 1;
    clear_table();
    while (more_data == 1) {
        read_record(file);
        if (more_data == 1) {
            insert_record();
        }
    }
    // The ratio divides by the smallest table size of the sweep, whatever this pass's
    // size is.
    std::printf("Total tries / array size = %3d%3d%7.2f\n", tries, table_size, tries / 13.0);
    file.close();
    return tries;
}
