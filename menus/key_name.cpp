/*
 * Turns a written key name into a key press: modifier prefixes are peeled off the front in either
 * order, and what is left must be a name in the table, spelled with the same capitals, or one
 * letter or digit. The press is not reset here, so the caller hands in a fresh one; a false result
 * may leave modifiers set in it.
 */
#include "menus/key_name.h"

#include <cctype>

namespace {
struct CKeyName {
    const char* name;
    EKey key;
};

constexpr CKeyName kKeyNames[] = {
    {"Tab", EKey::Tab},       {"Enter", EKey::Enter},   {"Esc", EKey::Escape}, {"Backspace", EKey::Backspace},
    {"Delete", EKey::Delete}, {"Insert", EKey::Insert}, {"Home", EKey::Home},  {"End", EKey::End},
    {"Left", EKey::Left},     {"Right", EKey::Right},   {"Up", EKey::Up},      {"Down", EKey::Down},
    {"F1", EKey::F1},         {"F2", EKey::F2},         {"F3", EKey::F3},      {"F4", EKey::F4},
    {"F5", EKey::F5},         {"F6", EKey::F6},         {"F7", EKey::F7},      {"F8", EKey::F8},
    {"F9", EKey::F9},         {"F10", EKey::F10},       {"F11", EKey::F11},    {"F12", EKey::F12},
    {"Del", EKey::Delete},    {"Ins", EKey::Insert},
};
}  // namespace

bool ParseKeyName(std::string name, CKeyPress& press) {
    for (;;) {
        // The size test leaves a bare "Shift+" whole, so it matches no key and gives false.
        if (name.rfind("Shift+", 0) == 0 && name.size() > 6) {
            press.shift = true;
            name = name.substr(6);
        } else if (name.rfind("Ctrl+", 0) == 0 && name.size() > 5) {
            press.ctrl = true;
            name = name.substr(5);
        } else {
            break;
        }
    }
    for (const CKeyName& key : kKeyNames) {
        if (name == key.name) {
            press.key = key.key;
            return true;
        }
    }
    // A letter or a digit key, as Ctrl+V or Ctrl+1 name them.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        press.key = EKey::Other;
        // Stored as a capital, so "Ctrl+v" and "Ctrl+V" give the same press.
        press.character = std::toupper(static_cast<unsigned char>(name[0]));
        return true;
    }
    return false;
}
