#include "interactive/command_loop.hpp"

#include "interactive/console.hpp"

#include <cstdio>

namespace {

constexpr key_binding list_reverse_keys[] = {
    {'i', command_code::invert}, {'a', command_code::add}, {'r', command_code::remove},
    {'q', command_code::quit},   {'s', command_code::show},
};
constexpr key_binding stack_and_list_keys[] = {
    {'a', command_code::add}, {'r', command_code::remove},
    {'q', command_code::quit}, {'s', command_code::show},
};

}  // namespace

const command_table list_reverse_commands{
    list_reverse_keys, "   List empty!\n", "   Chr(%c) is not a q r i or s!\n"};
const command_table list_sorted_commands{
    stack_and_list_keys, "   List empty!\n", "   Chr(%c) is not a q r or s!\n"};
const command_table list_stack_commands{
    stack_and_list_keys, "   List empty!\n", "   Chr(%c) is not a q r or s!\n"};
const command_table array_stack_commands{
    stack_and_list_keys, "   Stack empty!\n", "   Chr(%c) is not a q r or s!\n"};

command_code command_for_key(const command_table& table, int key) {
    for (const key_binding& binding : table.bindings) {
        if (static_cast<unsigned char>(binding.key) == key) {
            return binding.command;
        }
    }
    return command_code::no_command;
}

command_code read_command(const command_table& table, bool structure_empty) {
    for (;;) {
        std::printf("Command:  ");
        const int key = key_read();
        std::printf("\n");
        if (key == no_key) {
            return command_code::quit;
        }
        const command_code command = command_for_key(table, key);
        if (command == command_code::remove && structure_empty) {
            std::printf("%s", table.empty_message);
            continue;
        }
        if (command == command_code::no_command) {
            std::printf(table.refusal_message, key);
        }
        return command;
    }
}

void run_command_loop(const command_actions& actions) {
    console_open();
    command_code current_command = command_code::no_command;
    while (current_command != command_code::quit) {
        current_command = read_command(*actions.keys, actions.structure_empty());
        switch (current_command) {
        case command_code::add:
            actions.add();
            break;
        case command_code::remove:
            actions.remove();
            break;
        case command_code::show:
            actions.show();
            break;
        case command_code::invert:
            actions.invert();
            break;
        case command_code::quit:
            std::printf("%s", actions.good_bye);
            break;
        case command_code::no_command:
            break;
        }
    }
    if (actions.release != nullptr) {
        actions.release();
    }
}

bool read_item(std::int16_t& new_item) {
    std::printf("   New item:  ");
    int number = 0;
    if (std::scanf("%d", &number) != 1) {
        int character = 0;
        do {
            character = std::getchar();
        } while (character != '\n' && character != EOF);
        std::printf("   Not a number!\n");
        return false;
    }
    // Wraps modulo 65536: the conversions to unsigned types are defined for every value.
    new_item = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(number)));
    return true;
}
