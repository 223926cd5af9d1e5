#pragma once
// What the application object asks of the window system beyond CHost: the
// printer the printer settings file names, the Print Setup dialog and the
// About box. The Qt application answers with its printer and dialogs.
#include <string>

class CAppHost {
public:
    virtual ~CAppHost() = default;
    // Makes the printer of that name the program's printer; false when the
    // system has none of that name (the default printer stays).
    virtual bool SelectPrinterNamed(const std::string& name) = 0;
    // The printer set-up dialog; its choice holds for this run only.
    virtual void RunPrintSetup() = 0;
    virtual void ShowAbout(const std::string& title, const std::string& text) = 0;
};
