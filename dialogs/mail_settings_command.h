#pragma once
// "&Mail Settings..." on the "&Settings" menu: the Mail Settings dialog, its
// test mail from the open show's entry clerk to the same address.
class CRoskApp;
class CMailPassword;

inline constexpr const char* kMailSettingsMenu = "&Settings";
inline constexpr const char* kMailSettingsCommand = "&Mail Settings...";
inline constexpr const char* kMailSettingsStatusText = "Set up and test the mail server for e-mailed confirmations";

// True when the dialog was left with OK.
bool RunMailSettings(CRoskApp& app, CMailPassword& passwords);
