#pragma once
// The print preview: one page of a started job at a time, drawn with the
// printer's capabilities onto a picture of the sheet, with paging, the
// page count once the job knows it, and a Print button that closes the
// preview so that the command can print.
#include <QDialog>
#include <QImage>

#include "platform/print_device.h"

class QLabel;
class QPushButton;
class QTimer;
class CReportJob;

class CPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // The dialog's result when the clerk asked to print.
    static constexpr int kPrintResult = 2;

    // `job` has begun, in preview, for a printer of these capabilities; it
    // outlives the window.
    CPreviewWindow(CReportJob& job, const CDeviceCaps& caps, QWidget* parent = nullptr);

    int CurrentPage() const { return m_page; }
    // "Page 3 of 7" once the last page is known; before that "Page 3 of
    // 12+" with the pages known to exist so far.
    QString PageText() const;
    const QImage& PageImage() const { return m_image; }
    bool HasNextPage() const;
    bool HasPreviousPage() const { return m_page > 1; }
    bool IsPageCountKnown() const { return m_lastPage > 0; }

    // Draws the page and shows it; false (the page shown stays) when the
    // job has no such page.
    bool ShowPage(int page);
    bool NextPage() { return HasNextPage() && ShowPage(m_page + 1); }
    bool PreviousPage() { return HasPreviousPage() && ShowPage(m_page - 1); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateControls();
    void CountPages(int pages);

    CReportJob& m_job;
    CDeviceCaps m_caps;
    int m_page = 0;
    int m_lastPage = 0;  // 0 until the data's end was reached
    int m_known = 0;     // pages known to exist
    QTimer* m_counter = nullptr;
    // Resolution of the picture of the sheet on the screen.
    int m_screenDpi;
    QImage m_image;
    QLabel* m_picture;
    QLabel* m_pageLabel;
    QPushButton* m_next;
    QPushButton* m_previous;
};
