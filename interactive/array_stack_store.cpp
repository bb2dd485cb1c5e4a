#include "interactive/array_stack_store.hpp"

#include "interactive/command_tables.hpp"

#include <cassert>
#include <cstdio>

namespace {

// The stack, built up and taken down over the whole run, one command at a time.
std::int16_t stack_items[stack_capacity + 1] = {};
std::int16_t stack_count = 0;

// The add step has read the number already, also when the stack is full.
bool store_item(std::int16_t new_item) {
    if (stack_count >= stack_capacity) {
        return false;
    }
    ++stack_count;
    stack_items[stack_count] = new_item;
    return true;
}

// REQUIRES: the stack holds an item.
std::int16_t remove_item(std::FILE* out) {
    assert(stack_count > 0);
    const std::int16_t removed = stack_items[stack_count];
    std::fprintf(out, "   Item %d removed;\n", removed);
    --stack_count;
    return removed;
}

void show_stack(std::FILE* out) {
    std::fprintf(out, "   ");
    for (std::int16_t show_index = stack_count; show_index >= 1; --show_index) {
        std::fprintf(out, "%d ", stack_items[show_index]);
    }
    std::fprintf(out, "END\n");
}

bool stack_empty() {
    return stack_count == 0;
}

}  // namespace

const command_actions array_stack_actions{
    .keys = &array_stack_commands,
    .structure_empty = stack_empty,
    .store = store_item,
    .added_format = "   Item  %d added \n",
    .full_message = "   Stack full!\n",
    .remove = remove_item,
    .show = show_stack,
    .good_bye = "Good-bye!\n",
};

std::span<const std::int16_t, stack_capacity + 1> array_stack_slots() {
    return stack_items;
}

std::int16_t array_stack_count() {
    return stack_count;
}
