#include "tables/pair_search.hpp"

#include <cstddef>
#include <cstdio>

namespace {

constexpr std::int16_t last_index = 5;

truth_array first_array{};
truth_array second_array{};
std::int16_t pair_index = 0;  // the index of every loop over the arrays
bool pair_found = false;

std::int16_t entry(const truth_array& array, std::int16_t index) {
    return array[static_cast<std::size_t>(index)];
}

const char* truth_text(std::int16_t truth) {
    return truth != 0 ? "TRUE" : "FALSE";
}

// All false, then entry 2 of both arrays and entry 1 of the first array true.
void set_arrays() {
    first_array.fill(0);
    second_array.fill(0);
    first_array[2] = 1;
    second_array[2] = 1;
    first_array[1] = 1;
}

void print_truth_table() {
    for (pair_index = 1; pair_index <= last_index;
         pair_index = static_cast<std::int16_t>(pair_index + 1)) {
        std::printf("%2u ", static_cast<unsigned>(pair_index));
        std::printf("%6s ", truth_text(entry(first_array, pair_index)));
        std::printf("%6s\n", truth_text(entry(second_array, pair_index)));
    }
    std::printf("%s\n", pair_found ? "TRUE" : "FALSE");
}

}  // namespace

bool search_pair(const truth_array& first, const truth_array& second) {
    bool found = false;
    for (pair_index = 1; pair_index <= last_index;
         pair_index = static_cast<std::int16_t>(pair_index + 1)) {
        found = found || (entry(first, pair_index) != 0 && entry(second, pair_index) != 0);
    }
    return found;
}

void report_pair_search() {
    set_arrays();
    pair_found = false;
    pair_found = search_pair(first_array, second_array);
    print_truth_table();
}
