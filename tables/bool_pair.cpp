// bool_pair: holds two arrays of five truth values, decides whether some index holds
// true in both, and prints both arrays as a table followed by the verdict
// (pair_search.hpp).
#include "program_entry/program_entry.hpp"
#include "tables/pair_search.hpp"

int main() {
    return program_entry::run_program("bool_pair", [](program_entry::report& out) {
        tables::pair_search search;
        tables::print_truth_table(out, search);
    });
}
