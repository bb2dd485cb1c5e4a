#include "tables/gate_network.hpp"

#include "tables/tests/linked_network.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using namespace tables;

namespace {

// The whole run of `network`, printed.
std::string printed_run(gate_network& network) {
    std::string text;
    program_entry::report out(text);
    while (const auto step = network.next_step()) {
        print_step(out, *step);
    }
    return text;
}

struct network_case {
    const char* name;
    std::vector<gate_description> gates;  // in printing order
    std::string expected;
    friend void PrintTo(const network_case& c, std::ostream* out) { *out << c.name; }
};

class PrintNetwork : public testing::TestWithParam<network_case> {};

TEST_P(PrintNetwork, PrintsSeparatorsAfterEachMember) {
    const network_case& c = GetParam();
    gate_network network = linked_network(c.gates);
    EXPECT_EQ(printed_run(network), c.expected);
}

// The run: the opening, each gate along gate_list in turn, the closing, then none.
TEST_P(PrintNetwork, ListsEveryGateInListOrderBetweenTheBraces) {
    const network_case& c = GetParam();
    gate_network network = linked_network(c.gates);
    std::vector<network_step> steps;
    while (const auto step = network.next_step()) {
        ASSERT_LT(steps.size(), c.gates.size() + 2) << "more steps than expected";
        steps.push_back(*step);
    }
    EXPECT_FALSE(network.next_step().has_value());
    ASSERT_EQ(steps.size(), c.gates.size() + 2);
    EXPECT_TRUE(std::holds_alternative<network_opened>(steps.front()));
    EXPECT_TRUE(std::holds_alternative<network_closed>(steps.back()));
    const gate_record* gate = network.gate_list();
    for (std::size_t k = 0; k < c.gates.size(); ++k) {
        const auto* listed = std::get_if<gate_listed>(&steps[k + 1]);
        ASSERT_NE(listed, nullptr) << k;
        ASSERT_EQ(listed->gate, gate) << k;
        EXPECT_STREQ(gate->name, c.gates[k].name);
        gate = gate->next;
    }
    EXPECT_EQ(gate, nullptr);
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
                 "    {\n    nor:      }\n"}), case_name{});
// clang-format on

// The latch's gates come out in the reverse of the order they were made, and each
// list in the reverse of the order its signals were added.
TEST(BuildNetwork, PrintsTheLatchSecondGateFirst) {
    gate_network network = build_network();
    EXPECT_EQ(printed_run(network),
              "    {\n"
              "    nor:   R,  z  >   Q;\n"
              "    nor:   S,  Q  >   z;\n"
              "    }\n");
}

// A moved network takes the records, and the one it leaves has none: each frees only
// its own, which the sanitizers' leak and double-free checks hold it to.
TEST(BuildNetwork, AMovedNetworkTakesItsRecords) {
    gate_network built = build_network();
    const gate_record* const first = built.gate_list();
    gate_network moved(std::move(built));
    EXPECT_EQ(moved.gate_list(), first);
    EXPECT_EQ(built.gate_list(), nullptr);            // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(printed_run(built), "    {\n    }\n");  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(printed_run(moved).substr(0, 12), "    {\n    no");
}

}  // namespace
