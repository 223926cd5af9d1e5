#pragma once
// Progress of a print job that takes a while, with a Stop button. It
// appears only when the job runs longer than a moment; the job asks it
// before each page whether to go on.
#include <QProgressDialog>

#include "reports/print_ui.h"

class CPrintProgress {
public:
    // `pages` is the job's range; a highest page of kAllPages
    // means the end is not known before the data ends.
    CPrintProgress(QWidget* parent, const CPageRange& pages);

    // Before each page: shows the page and lets the clerk press Stop.
    bool KeepGoing(int page);
    bool Stopped() const { return m_dialog.wasCanceled(); }
    void Stop() { m_dialog.cancel(); }
    QProgressDialog& Dialog() { return m_dialog; }

private:
    QProgressDialog m_dialog;
    CPageRange m_pages;
};
