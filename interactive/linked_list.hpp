// The linked list that list_reverse, list_sorted and list_stack keep, one for a run:
// the list programs keep it largest first, list_stack as a stack whose top is the
// first node. Its operations change the list and return what they did; show_list
// writes it out.
//
// Order: list_sorted keeps the values non-increasing from the first node along next.
// list_reverse does the same until its first invert; later adds go by the same
// placement rule whatever order the list is in. list_stack keeps its top first.
// Placement rule: a new node goes in front of the first node whose value is less than
// or equal to the new value, or at the end when no node qualifies; so a value equal to
// stored values goes in front of all of them.
// Ownership: the list owns its nodes. They are made one at a time by insert_item and
// push_item, released by remove_item as soon as they leave the list and by the
// destructor for whatever is left at the end, the first node first.
// Failure contract: a node that cannot be had is no failure of the program: the add
// gives nothing and the list is unchanged.
#pragma once

#include "program_entry/report.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace interactive {

struct list_node {
    std::int16_t value = 0;
    list_node* next = nullptr;
};

// Where insert_item or push_item linked a new node in. The walk from the first node
// passed the first `passed` nodes of the list, which stay in front of the new node;
// the link that changed to point at the new node is the next of the last of them,
// `after`, or the head itself when the walk passed none (`after` is then none).
// `walked` tells insert_item's walk, which compared the new value with each node it
// passed and with the node it stopped at (the new node's next, none when it ran off
// the end), from push_item, which compares nothing and passes no node.
struct list_insertion {
    list_node* node = nullptr;  // the new node
    std::size_t passed = 0;
    list_node* after = nullptr;
    bool walked = false;
};

// What invert_list did: it walked `nodes` nodes and pointed the next of each back at
// the node behind it. With two nodes or more every link of the list changed, the head
// included; with one or none, no link did.
struct list_inversion {
    std::size_t nodes = 0;
};

// The placement test: true when `other` is none or the new value is greater than or
// equal to its value.
bool goes_before(const list_node& new_node, const list_node* other);

class linked_list {
public:
    // What the add of a number gives (insert_item, push_item).
    using store_record = list_insertion;

    linked_list() = default;
    ~linked_list();
    linked_list(const linked_list&) = delete;
    linked_list& operator=(const linked_list&) = delete;

    bool empty() const { return list_head == nullptr; }
    // The first node; none when the list is empty.
    const list_node* first() const { return list_head; }

    // Makes a node for `new_item` and links it in by the placement rule: in front of
    // the first node, counted from the head, that goes_before says the new node goes
    // before, or at the end. Gives where it went; nothing when no node can be had.
    std::optional<list_insertion> insert_item(std::int16_t new_item);

    // Makes a node for `new_item` the new first node: the walk passes no node and the
    // head changes. Gives nothing when no node can be had.
    std::optional<list_insertion> push_item(std::int16_t new_item);

    // Unlinks the first node, releases it and gives its value.
    // REQUIRES: the list is not empty.
    std::int16_t remove_item();

    // Reverses the list in place; an empty list stays empty.
    list_inversion invert_list();

private:
    list_node* list_head = nullptr;
};

// Writes "   Content:  ", each value from the first node along next with "%d ", then
// "END\n".
void show_list(program_entry::report& out, const linked_list& list);

}  // namespace interactive
