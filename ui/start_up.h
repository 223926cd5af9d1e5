#pragma once
// What the program settles before Qt starts: the work folder and whether
// there is a display to open the window on.
#include <string>

// Takes every "-C DIR" out of the arguments and makes DIR the current
// directory, in order; false (with the reason) when a folder is missing or
// cannot be entered.
bool TakeWorkFolders(int& argc, char** argv, std::string& error);

// False (with the reason) when Qt would find no display and stop the
// program: no X display to connect to and no other platform asked for.
bool HasDisplay(std::string& error);
