#include "tables/gate_network.hpp"

#include "tables/tests/linked_network.hpp"
#include "tests/printed_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct network_case {
    const char* name;
    std::vector<gate_description> gates;  // in printing order
    std::string expected;
    friend void PrintTo(const network_case& c, std::ostream* out) { *out << c.name; }
};

class PrintNetwork : public testing::TestWithParam<network_case> {};

TEST_P(PrintNetwork, PrintsSeparatorsAfterEachMember) {
    const network_case& c = GetParam();
    const linked_network network(c.gates);
    EXPECT_EQ(printed_text([&](std::FILE* out) { print_network(out, network.first()); }),
              c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PrintNetwork, testing::Values(
    network_case{"no_gates", {}, "    {\n    }\n"},
    network_case{"several_members_in_each_list",
                 {{"and", {" A", " B", " C"}, {" X", " Y"}}},
                 "    {\n    and:   A,  B,  C  >   X,  Y;\n    }\n"},
    // a gate without inputs has no arrow
    network_case{"no_inputs",
                 {{"one", {}, {" Q"}}, {"nor", {" S"}, {" z"}}},
                 "    {\n    one:   Q;\n    nor:   S  >   z;\n    }\n"},
    // a gate without outputs runs into the next gate
    network_case{"no_outputs",
                 {{"nor", {" A", " B"}, {}}, {"or", {" C"}, {" D"}}},
                 "    {\n    nor:   A,  B  >      or:   C  >   D;\n    }\n"},
    // a last gate without outputs runs into the closing brace
    network_case{"last_gate_without_outputs",
                 {{"nor", {" A"}, {}}},
                 "    {\n    nor:   A  >      }\n"},
    network_case{"no_signals_at_all",
                 {{"nor", {}, {}}},
                 "    {\n    nor:      }\n"}));
// clang-format on

// The latch's gates come out in the reverse of the order they were made, and each
// list in the reverse of the order its signals were added.
TEST(BuildNetwork, PrintsTheLatchSecondGateFirst) {
    build_network();
    EXPECT_EQ(printed_text([](std::FILE* out) { print_network(out); }),
              "    {\n"
              "    nor:   R,  z  >   Q;\n"
              "    nor:   S,  Q  >   z;\n"
              "    }\n");
}

}  // namespace
