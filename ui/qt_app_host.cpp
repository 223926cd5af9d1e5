/*
 * Passes the application's printer requests to the printer holder, with the main window as parent
 * of the dialogs, and shows the About text.
 */
#include "ui/qt_app_host.h"

#include <QMessageBox>

#include "ui/paint/qt_canvas.h"
#include "ui/print/printer_holder.h"

bool CQtAppHost::SelectPrinterNamed(const std::string& name) { return m_printers.SelectPrinterNamed(name); }

void CQtAppHost::RunPrintSetup() { m_printers.RunPrintSetup(&m_window); }

void CQtAppHost::ShowAbout(const std::string& title, const std::string& text) {
    QMessageBox::about(&m_window, FromLatin1(title), FromLatin1(text));
}
