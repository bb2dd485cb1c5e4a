#include "interactive/linked_program.hpp"

#include "interactive/command_loop.hpp"

#include <cassert>

namespace {

// The program's list, built up and taken down over the whole run, one command at a time.
list_node* list_head = nullptr;

}  // namespace

bool linked_list_empty() {
    return list_head == nullptr;
}

void add_linked_item(std::FILE* in, std::FILE* out, insert_operation insert,
                     const char* added_format) {
    assert(insert != nullptr && added_format != nullptr);
    const std::optional<std::int16_t> new_item = read_item(in, out);
    if (!new_item) {
        return;
    }
    if (!insert(list_head, *new_item)) {
        std::fprintf(out, "%s", memory_full_message);
        return;
    }
    std::fprintf(out, added_format, *new_item);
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
