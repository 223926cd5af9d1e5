#pragma once
// Starting another program: found on PATH, run without a shell and not
// waited for.
#include <string>
#include <vector>

// The full path of the program of that name found on PATH ("/usr/bin:/bin"
// without one); empty when there is none.
std::string FindProgramOnPath(const std::string& name);

// Starts program with the arguments; false when it could not be started.
// The program may stay open as long as it likes: it runs as a grandchild,
// so nothing waits for it and no zombie is left.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& arguments);
