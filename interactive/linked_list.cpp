#include "interactive/linked_list.hpp"

#include <cassert>
#include <new>

namespace interactive {
namespace {

list_node* create_node(std::int16_t value) {
    // A node that cannot be had is answered with "Memory full!", so the program-wide
    // handler that ends the program on exhausted memory is set aside for this one
    // allocation: without it, a failed nothrow new yields none.
    const std::new_handler program_handler = std::set_new_handler(nullptr);
    list_node* work_node = new (std::nothrow) list_node;
    std::set_new_handler(program_handler);
    if (work_node != nullptr) {
        work_node->value = value;
    }
    return work_node;
}

}  // namespace

bool goes_before(const list_node& new_node, const list_node* other) {
    return other == nullptr || new_node.value >= other->value;
}

linked_list::~linked_list() {
    while (list_head != nullptr) {
        list_node* work_node = list_head;
        list_head = work_node->next;
        delete work_node;
    }
}

std::optional<list_insertion> linked_list::insert_item(std::int16_t new_item) {
    list_insertion made{create_node(new_item)};
    if (made.node == nullptr) {
        return std::nullopt;
    }
    made.walked = true;
    // `link` is the link the new node will be hung on: the head, then the next of each
    // node the walk passes.
    list_node** link = &list_head;
    while (!goes_before(*made.node, *link)) {
        made.after = *link;
        ++made.passed;
        link = &made.after->next;
    }
    made.node->next = *link;
    *link = made.node;
    return made;
}

std::optional<list_insertion> linked_list::push_item(std::int16_t new_item) {
    list_insertion made{create_node(new_item)};
    if (made.node == nullptr) {
        return std::nullopt;
    }
    made.node->next = list_head;
    list_head = made.node;
    return made;
}

std::int16_t linked_list::remove_item() {
    assert(list_head != nullptr);
    list_node* work_node = list_head;
    list_head = work_node->next;
    const std::int16_t value = work_node->value;
    delete work_node;
    return value;
}

list_inversion linked_list::invert_list() {
    list_inversion inverted;
    list_node* behind = nullptr;
    list_node* current = list_head;
    while (current != nullptr) {
        list_node* ahead = current->next;
        current->next = behind;
        behind = current;
        current = ahead;
        ++inverted.nodes;
    }
    list_head = behind;
    return inverted;
}

void show_list(program_entry::report& out, const linked_list& list) {
    out.print("   Content:  ");
    for (const list_node* node = list.first(); node != nullptr; node = node->next) {
        out.print("%d ", node->value);
    }
    out.print("END\n");
}

}  // namespace interactive
