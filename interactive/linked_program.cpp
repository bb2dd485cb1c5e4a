#include "interactive/linked_program.hpp"

#include "interactive/command_loop.hpp"

#include <cstdio>

namespace {

list_node* list_head = nullptr;
std::int16_t new_item = 0;   // the number read last; kept from one add to the next

}  // namespace

bool linked_list_empty() {
    return list_head == nullptr;
}

void add_linked_item(bool (*insert)(list_node*&, std::int16_t), const char* added_format) {
    if (!read_item(new_item)) {
        return;
    }
    if (!insert(list_head, new_item)) {
        std::printf("%s", memory_full_message);
        return;
    }
    std::printf(added_format, new_item);
}

void remove_linked_item() {
    std::printf("   Item %d removed;\n", remove_first(list_head));
}

void show_linked_items() {
    show_list(list_head);
}

void invert_linked_items() {
    invert_list(list_head);
    show_list(list_head);
}

void release_linked_items() {
    release_list(list_head);
}
