#pragma once
// "&Email Data..." on the File menu: the show data file goes to the
// desktop's mail program as an attachment ("xdg-email --attach FILE"),
// started without a shell and not waited for. The command is offered only
// where that program is installed.
#include <string>

inline constexpr const char* kEmailDataCommand = "&Email Data...";
inline constexpr const char* kEmailDataStatusText = "Sends the show data file with the desktop's mail program";
inline constexpr const char* kMailProgram = "xdg-email";

// The full path of the mail program found on PATH; empty when there is none.
std::string FindMailProgram();

// Starts program with "--attach" and the file; false when it could not be started.
bool EmailData(const std::string& program, const std::string& path);
