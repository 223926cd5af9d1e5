/*
 * Finds the mail program and starts it on a file, unless either string is empty.
 */
#include "app/email_data.h"

#include "platform/process_start.h"

std::string FindMailProgram() { return FindProgramOnPath(kMailProgram); }

bool EmailData(const std::string& program, const std::string& path) {
    if (program.empty() || path.empty()) return false;
    return StartDetachedProcess(program, {"--attach", path});
}
