#include "tables/array_sums.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using namespace tables;

namespace {

// The run: the terms are filled first, both arrays whole, with no sum made yet; then
// the sum of each index in turn, 6 at each, the later entries still 0; then one row an
// index from 1 to 5; then none. Only the rows print, the numbers two blanks apart;
// entry 0 of every array stays 0.
TEST(ArraySums, FillsThenAddsThenPrintsARowAnIndex) {
    array_sums arrays;
    auto step = arrays.next_step();
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(std::holds_alternative<terms_filled>(*step));
    EXPECT_EQ(arrays.first_terms(), (term_array{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(arrays.second_terms(), (term_array{0, 5, 4, 3, 2, 1}));
    EXPECT_EQ(arrays.sums(), (term_array{}));

    std::string text;
    program_entry::report out(text);
    print_step(out, *step);
    term_array sums_so_far{};
    for (std::int16_t i = 1; i <= last_term_index; ++i) {
        SCOPED_TRACE(i);
        step = arrays.next_step();
        ASSERT_TRUE(step.has_value());
        const auto* made = std::get_if<sum_made>(&*step);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->term_index, i);
        EXPECT_EQ(made->first_term, i);
        EXPECT_EQ(made->second_term, 6 - i);
        EXPECT_EQ(made->sum, 6);
        sums_so_far[static_cast<std::size_t>(i)] = 6;
        EXPECT_EQ(arrays.sums(), sums_so_far);
        print_step(out, *step);
    }
    EXPECT_EQ(text, "");

    std::vector<sum_row> rows;
    while ((step = arrays.next_step())) {
        ASSERT_LT(rows.size(), 5U) << "more rows than expected";
        const auto* row = std::get_if<sum_row>(&*step);
        ASSERT_NE(row, nullptr);
        rows.push_back(*row);
        print_step(out, *step);
    }
    EXPECT_FALSE(arrays.next_step().has_value());
    ASSERT_EQ(rows.size(), 5U);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto i = static_cast<std::int16_t>(k + 1);
        EXPECT_EQ(rows[k].term_index, i);
        EXPECT_EQ(rows[k].first_term, i);
        EXPECT_EQ(rows[k].second_term, 6 - i);
        EXPECT_EQ(rows[k].sum, 6);
    }
    EXPECT_EQ(text, "1  1  5  6\n2  2  4  6\n3  3  3  6\n4  4  2  6\n5  5  1  6\n");
}

// A row prints its numbers as they are, without alignment.
TEST(ArraySums, PrintsARowUnaligned) {
    std::string text;
    program_entry::report out(text);
    print_step(out, sum_row{12, -3, 345, 342});
    EXPECT_EQ(text, "12  -3  345  342\n");
}

}  // namespace
