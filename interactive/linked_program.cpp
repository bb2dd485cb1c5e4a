/*
 * Keeps one list for the whole process and offers it to the command loop as plain functions, which
 * linked_actions gathers into one table. Those functions are handed no list, so they share the
 * head kept here. The program's descriptor picks the store function, and either one also records
 * where its node went.
 */
#include "interactive/linked_program.hpp"

#include <cassert>
#include <cstdio>

namespace {

// The program's list, built up and taken down over the whole run, one command at a time.
list_node* list_head = nullptr;
// Replaced by every add, even one that got no node; remove and invert leave it unchanged, so read
// it before the list changes again.
list_insertion latest_insertion;

}  // namespace

bool linked_list_empty() {
    return list_head == nullptr;
}

const list_node* linked_list_first() {
    return list_head;
}

bool insert_linked_item(std::int16_t value) {
    latest_insertion = insert_item(list_head, value);
    return latest_insertion.node != nullptr;
}

bool push_linked_item(std::int16_t value) {
    latest_insertion = push_item(list_head, value);
    return latest_insertion.node != nullptr;
}

list_insertion latest_linked_insertion() {
    return latest_insertion;
}

std::int16_t remove_linked_item(std::FILE* out) {
    assert(list_head != nullptr);
    const std::int16_t removed = remove_first(list_head);
    std::fprintf(out, "   Item %d removed;\n", removed);
    return removed;
}

void show_linked_items(std::FILE* out) {
    show_list(out, list_head);
}

void invert_linked_items(std::FILE* out) {
    invert_list(list_head);
    show_list(out, list_head);
}

void release_linked_items() {
    release_list(list_head);
    // The record may still point at nodes just released, so it goes back to none.
    latest_insertion = {};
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
