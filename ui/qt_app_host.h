#pragma once
// The application object's printer and About box with Qt: the printer is
// the report printer holder's, the About box a message box over the window.
#include "app/app_host.h"

class QWidget;
class CPrinterHolder;

class CQtAppHost : public CAppHost {
public:
    CQtAppHost(CPrinterHolder& printers, QWidget& window) : m_printers(printers), m_window(window) {}

    bool SelectPrinterNamed(const std::string& name) override;
    void RunPrintSetup() override;
    void ShowAbout(const std::string& title, const std::string& text) override;

private:
    CPrinterHolder& m_printers;
    QWidget& m_window;
};
