/*
 * Shows a job's page count in a window-modal dialog and reports a press of Stop. The job calls
 * KeepGoing before each page and ends when it returns false.
 */
#include "ui/print/print_progress.h"

#include <QCoreApplication>

#include "platform/format.h"
#include "reports/report_job.h"
#include "ui/paint/qt_canvas.h"

namespace {
constexpr int kShowAfterMs = 700;
}

CPrintProgress::CPrintProgress(QWidget* parent, const CPageRange& pages)
    : m_dialog(QStringLiteral("Printing..."), QStringLiteral("&Stop"), 0, 0, parent), m_pages(pages) {
    m_dialog.setWindowTitle(QStringLiteral("Showrite"));
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(kShowAfterMs);
    m_dialog.setAutoReset(false);
    m_dialog.setAutoClose(false);
    // Pages 3 to 7 give 0 to 5. With an open end the range stays 0 to 0, which Qt shows as a busy
    // bar.
    if (pages.to != kAllPages) m_dialog.setRange(0, pages.to - pages.from + 1);
    m_dialog.setValue(0);
}

bool CPrintProgress::KeepGoing(int page) {
    if (m_dialog.wasCanceled()) return false;
    m_dialog.setLabelText(FromLatin1(Format("Printing page %d", page)));
    // The value counts the pages already done: in a job from 3 to 7, page 5 gives 2.
    if (m_dialog.maximum() > 0)
        m_dialog.setValue(std::min(page - m_pages.from, m_dialog.maximum()));
    else
        m_dialog.setValue(0);
    // Lets a click on Stop arrive while the job keeps the event loop waiting.
    QCoreApplication::processEvents();
    return !m_dialog.wasCanceled();
}
