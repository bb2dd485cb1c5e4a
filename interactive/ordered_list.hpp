// The list record shared by list_reverse, list_sorted and list_stack, and the
// operations on a list reached through its first node.
//
// Order: list_sorted keeps the values non-increasing from the first node along next.
// list_reverse does the same until its first invert; later adds go by the same
// placement rule whatever order the list is in. list_stack keeps its top first.
// Placement rule: a new node goes in front of the first node whose value is less than
// or equal to the new value, or at the end when no node qualifies; so a value equal to
// stored values goes in front of all of them.
// Ownership: the list owns its nodes. They are made one at a time by insert_item and
// push_item, released by remove_first as soon as they leave the list and by
// release_list for whatever is left at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct list_node {
    std::int16_t value = 0;
    list_node* next = nullptr;
};

// Written instead of the "added" line when no node can be had.
inline constexpr const char* memory_full_message = "   Memory full!\n";

// Where insert_item or push_item linked a new node in. The walk from the first node
// passed the first `passed` nodes of the list, which stay in front of the new node;
// the link that changed to point at the new node is the next of the last of them,
// `after`, or the head itself when the walk passed none (`after` is then none).
struct list_insertion {
    list_node* node = nullptr;  // the new node; none when no node could be had
    std::size_t passed = 0;
    list_node* after = nullptr;
};

// The placement test: true when `other` is none or the new value is greater than or
// equal to its value.
bool goes_before(const list_node& new_node, const list_node* other);

// Makes a node for `value` and links it in by the placement rule: in front of the
// first node, counted from `head`, that goes_before says the new node goes before, or
// at the end. Returns where it went; when no node can be had the result's node is none
// and the list is unchanged.
list_insertion insert_item(list_node*& head, std::int16_t value);

// Makes a node for `value` the new first node: the walk passes no node and the head
// changes. When no node can be had the result's node is none and the list is unchanged.
list_insertion push_item(list_node*& head, std::int16_t value);

// Unlinks the first node, releases it and returns its value.
// REQUIRES: `head` is not none.
std::int16_t remove_first(list_node*& head);

// Reverses the list in place; an empty list stays empty.
void invert_list(list_node*& head);

// Writes "   Content:  ", each value from `first` along next with "%d ", then "END\n",
// to `out`.
// REQUIRES: `out` is an open stream.
void show_list(std::FILE* out, const list_node* first);

// Releases every node, the first node first, and leaves `head` none.
void release_list(list_node*& head);
