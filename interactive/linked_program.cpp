#include "interactive/linked_program.hpp"

#include "interactive/ordered_list.hpp"

#include <cassert>
#include <cstdio>

namespace {

// The program's list, built up and taken down over the whole run, one command at a time.
list_node* list_head = nullptr;

}  // namespace

bool linked_list_empty() {
    return list_head == nullptr;
}

const list_node* linked_list_first() {
    return list_head;
}

bool insert_linked_item(std::int16_t value) {
    return insert_item(list_head, value);
}

bool push_linked_item(std::int16_t value) {
    return push_item(list_head, value);
}

void remove_linked_item() {
    assert(list_head != nullptr);
    std::printf("   Item %d removed;\n", remove_first(list_head));
}

void show_linked_items() {
    show_list(stdout, list_head);
}

void invert_linked_items() {
    invert_list(list_head);
    show_list(stdout, list_head);
}

void release_linked_items() {
    release_list(list_head);
}

command_actions linked_actions(const linked_program& program) {
    return command_actions{
        .keys = program.keys,
        .structure_empty = linked_list_empty,
        .store = program.store,
        .added_format = program.added_format,
        .full_message = memory_full_message,
        .remove = remove_linked_item,
        .show = show_linked_items,
        .invert = invert_linked_items,
        .good_bye = "Good-bye!",
        .release = release_linked_items,
    };
}
