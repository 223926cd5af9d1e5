#pragma once
// The names of keys, as the menu tree binds its commands to them and as a
// keystroke script writes them.
#include <string>

#include "platform/window_client.h"

// A key as scripts and accelerators name it: "Tab", "Shift+Tab", "Ctrl+V",
// "Shift+Del", "F3".
bool ParseKeyName(std::string name, CKeyPress& press);
