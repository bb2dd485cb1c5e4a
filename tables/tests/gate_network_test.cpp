#include "tables/gate_network.hpp"

#include "tables/tests/linked_network.hpp"
#include "tests/case_names.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <span>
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

// The latch's run: each change of its building in order, every new part in front (a
// gate at the head of gate_list, a cell at the head of its list, before the old head),
// printing nothing; built only after the last; then the listing, which prints the
// report.
TEST(BuildNetwork, MakesEveryChangeInFrontThenLists) {
    const std::span<const network_change> building = latch_building();
    ASSERT_EQ(building.size(), 8U);
    gate_network network(building);
    std::string text;
    program_entry::report out(text);
    for (std::size_t k = 0; k < building.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(network.built());
        const gate_record* const front = network.gate_list();
        const signal_cell* const head = front == nullptr                          ? nullptr
                                        : building[k].part == network_part::input ? front->inputs
                                                                                  : front->outputs;
        const auto step = network.next_step();
        ASSERT_TRUE(step.has_value());
        const auto* made = std::get_if<network_built>(&*step);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->part, building[k].part);
        ASSERT_EQ(made->gate, network.gate_list());
        if (made->part == network_part::gate) {
            EXPECT_EQ(made->cell, nullptr);
            EXPECT_EQ(made->gate->next, front);
            EXPECT_STREQ(made->gate->name, building[k].text);
        } else {
            EXPECT_EQ(made->gate, front);
            const signal_cell* list_head =
                made->part == network_part::input ? made->gate->inputs : made->gate->outputs;
            ASSERT_EQ(made->cell, list_head);
            EXPECT_EQ(made->cell->next, head);
            EXPECT_STREQ(made->cell->text, building[k].text);
        }
        print_step(out, *step);
    }
    EXPECT_TRUE(network.built());
    EXPECT_EQ(text, "");
    EXPECT_EQ(printed_run(network),
              "    {\n"
              "    nor:   R,  z  >   Q;\n"
              "    nor:   S,  Q  >   z;\n"
              "    }\n");
}

// A network with nothing to build is built at once and its run starts at the opening.
TEST(BuildNetwork, NothingToBuildStartsAtTheOpening) {
    gate_network network;
    EXPECT_TRUE(network.built());
    const auto step = network.next_step();
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(std::holds_alternative<network_opened>(*step));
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

// A network moved half built goes on with its building where it stood.
TEST(BuildNetwork, AMovedNetworkGoesOnBuilding) {
    gate_network half(latch_building());
    for (int k = 0; k < 4; ++k) {
        half.next_step();
    }
    gate_network moved(std::move(half));
    EXPECT_FALSE(moved.built());
    EXPECT_TRUE(half.built());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(printed_run(moved),
              "    {\n"
              "    nor:   R,  z  >   Q;\n"
              "    nor:   S,  Q  >   z;\n"
              "    }\n");
}

}  // namespace
