#pragma once
// The program keeps its files in the current directory; their paths are
// made full once at start-up, so a later change of directory (a file
// dialog) does not move them.
#include <string>

// The full path of name in the current directory; name itself when the
// current directory cannot be told.
std::string WorkFolderPath(const std::string& name);

// path made full against the current directory; as it is when already
// full or when the current directory cannot be told.
std::string FullPath(const std::string& path);
