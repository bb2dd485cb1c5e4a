// array_add: fills two arrays of five Integers from their indices, adds them element
// by element into a third and prints one row for each index with the index, both
// terms and their sum (array_sums.hpp).
#include "program_entry/program_entry.hpp"
#include "tables/array_sums.hpp"

int main() {
    return program_entry::run_program("array_add", [](program_entry::report& out) {
        tables::array_sums arrays;
        tables::print_sum_table(out, arrays);
    });
}
