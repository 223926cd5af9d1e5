#pragma once
// The judge's book and the absentee list print one ring or every ring:
// their menu commands ask which through the text prompt, every ring
// offered, so the window and a keystroke script answer it alike.
#include "reports/report_command.h"

class CHost;
class CShow;

inline constexpr const char* kBookRingTitle = "Ring";
inline constexpr const char* kEveryRingAnswer = "all";

// For the two commands that print by ring: asks, and gives the ring (0 for
// every ring with a judge). False when the clerk cancelled or gave a ring
// that cannot be printed (and was told why). Other commands print as they
// are: true, ring 0.
bool AskBookRing(CHost& host, const CShow& show, EReportCommand command, int& ring);
