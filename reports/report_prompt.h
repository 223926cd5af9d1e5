#pragma once
// The status text of each report command, shown while its menu item is
// under the mouse.
#include "reports/report_command.h"

const char* ReportPrompt(EReportCommand command);
