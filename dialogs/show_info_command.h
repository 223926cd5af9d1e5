#pragma once
// "Show &Info..." on the "&Settings" menu: the Show Info dialog on the open
// show; OK saves the show data file at once, as File Save does.
class CRoskApp;

inline constexpr const char* kShowInfoMenu = "&Settings";
inline constexpr const char* kShowInfoCommand = "Show &Info...";
inline constexpr const char* kShowInfoStatusText = "Initialize or change Show Information";

// True when the dialog was left with OK and the show was saved.
bool RunShowInfo(CRoskApp& app);
