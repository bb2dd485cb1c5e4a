#include "interactive/ordered_list.hpp"

#include <cassert>
#include <new>

namespace {

list_node* create_node(std::int16_t value) {
    // A node that cannot be had is answered with "Memory full!" by the caller, so the
    // program-wide handler that ends the program on exhausted memory is set aside for
    // this one allocation: without it, a failed nothrow new yields none.
    const std::new_handler program_handler = std::set_new_handler(nullptr);
    list_node* node = new (std::nothrow) list_node;
    std::set_new_handler(program_handler);
    if (node != nullptr) {
        node->value = value;
    }
    return node;
}

}  // namespace

bool goes_before(const list_node& new_node, const list_node* other) {
    return other == nullptr || new_node.value >= other->value;
}

list_insertion insert_item(list_node*& head, std::int16_t value) {
    list_insertion made{create_node(value)};
    if (made.node == nullptr) {
        return made;
    }
    // `link` is the link the new node will be hung on: the head, then the next of each
    // node the walk passes.
    list_node** link = &head;
    while (!goes_before(*made.node, *link)) {
        made.after = *link;
        ++made.passed;
        link = &made.after->next;
    }
    made.node->next = *link;
    *link = made.node;
    return made;
}

list_insertion push_item(list_node*& head, std::int16_t value) {
    list_insertion made{create_node(value)};
    if (made.node == nullptr) {
        return made;
    }
    made.node->next = head;
    head = made.node;
    return made;
}

std::int16_t remove_first(list_node*& head) {
    assert(head != nullptr);
    list_node* removed = head;
    head = removed->next;
    const std::int16_t value = removed->value;
    delete removed;
    return value;
}

void invert_list(list_node*& head) {
    list_node* behind = nullptr;
    list_node* current = head;
    while (current != nullptr) {
        list_node* ahead = current->next;
        current->next = behind;
        behind = current;
        current = ahead;
    }
    head = behind;
}

void show_list(std::FILE* out, const list_node* first) {
    assert(out != nullptr);
    std::fprintf(out, "   Content:  ");
    for (const list_node* node = first; node != nullptr; node = node->next) {
        std::fprintf(out, "%d ", node->value);
    }
    std::fprintf(out, "END\n");
}

void release_list(list_node*& head) {
    while (head != nullptr) {
        list_node* released = head;
        head = released->next;
        delete released;
    }
}
