#include "ui/print/preview_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "platform/format.h"
#include "reports/report_job.h"
#include "ui/paint/qt_canvas.h"

namespace {
constexpr int kFallbackScreenDpi = 96;
constexpr int kPagesCountedAtOnce = 30;
constexpr int kPagesCountedPerStep = 5;
constexpr double kMetresPerInch = 0.0254;

// Draws a page of the job onto a picture of the sheet. The picture has the
// screen's pixels but answers font measurements at the printer's
// resolution, and the painter scales printer dots to its pixels, so the
// page looks as it will print. The report draws from the printable area's
// corner, which lies the printer's offsets into the sheet.
QImage DrawPageImage(CReportJob& job, const CDeviceCaps& caps, int page, int screenDpi, EPageOutcome& outcome) {
    const double scaleX = double(screenDpi) / caps.dpiX;
    const double scaleY = double(screenDpi) / caps.dpiY;
    QImage image(std::max(1, int(std::lround(caps.physicalWidth * scaleX))),
                 std::max(1, int(std::lround(caps.physicalHeight * scaleY))), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(caps.dpiX / kMetresPerInch)));
    image.setDotsPerMeterY(int(std::lround(caps.dpiY / kMetresPerInch)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scaleX, scaleY);
    painter.translate(caps.offsetX, caps.offsetY);
    CQtCanvas canvas(painter, image);
    outcome = job.DrawPage(canvas, page);
    return image;
}

int ScreenDpi(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    const int dpi = screen ? int(std::lround(screen->logicalDotsPerInch())) : 0;
    return dpi > 0 ? dpi : kFallbackScreenDpi;
}
}  // namespace

CPreviewWindow::CPreviewWindow(CReportJob& job, const CDeviceCaps& caps, QWidget* parent)
    : QDialog(parent), m_job(job), m_caps(caps) {
    setWindowTitle(QStringLiteral("Showrite - Print Preview"));
    m_screenDpi = ScreenDpi(*this);

    auto* print = new QPushButton(QStringLiteral("&Print..."), this);
    m_next = new QPushButton(QStringLiteral("&Next Page"), this);
    m_previous = new QPushButton(QStringLiteral("Pre&v Page"), this);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    m_pageLabel = new QLabel(this);
    auto* buttons = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(print), static_cast<QWidget*>(m_next),
                            static_cast<QWidget*>(m_previous), static_cast<QWidget*>(close)})
        buttons->addWidget(widget);
    buttons->addSpacing(16);
    buttons->addWidget(m_pageLabel);
    buttons->addStretch(1);

    m_picture = new QLabel;
    m_picture->setAlignment(Qt::AlignCenter);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_picture);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(scroll, 1);

    connect(print, &QPushButton::clicked, this, [this] { done(kPrintResult); });
    connect(m_next, &QPushButton::clicked, this, [this] { NextPage(); });
    connect(m_previous, &QPushButton::clicked, this, [this] { PreviousPage(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    ShowPage(1);
    // Short reports know their length at once; longer ones count on while
    // the clerk looks.
    CountPages(kPagesCountedAtOnce);
    m_counter = new QTimer(this);
    m_counter->setInterval(0);
    connect(m_counter, &QTimer::timeout, this, [this] { CountPages(kPagesCountedPerStep); });
    if (m_lastPage == 0) m_counter->start();
    const QSize sheet = m_image.size();
    resize(std::min(sheet.width() + 60, 1100), std::min(sheet.height() + 100, 900));
}

QString CPreviewWindow::PageText() const {
    if (m_page <= 0) return QString();
    if (m_lastPage > 0) return FromLatin1(Format("Page %d of %d", m_page, m_lastPage));
    return FromLatin1(Format("Page %d of %d+", m_page, std::max(m_page, m_known)));
}

// Lays out the pages after the last one known to exist, without drawing,
// until the data ends or `pages` more are known.
void CPreviewWindow::CountPages(int pages) {
    for (int counted = 0; counted < pages && m_lastPage == 0 && m_job.IsRunning(); ++counted) {
        if (m_job.PageExists(m_known + 1)) {
            ++m_known;
            continue;
        }
        if (m_job.IsRunning()) m_lastPage = std::max(1, std::min(m_known, m_job.Pages().to));
    }
    if (m_counter && (m_lastPage > 0 || !m_job.IsRunning())) m_counter->stop();
    UpdateControls();
}

bool CPreviewWindow::HasNextPage() const {
    if (m_page <= 0) return false;
    return m_page < (m_lastPage > 0 ? m_lastPage : m_job.Pages().to);
}

bool CPreviewWindow::ShowPage(int page) {
    if (page < 1 || !m_job.IsRunning()) return false;
    EPageOutcome outcome = EPageOutcome::Missing;
    QImage image = DrawPageImage(m_job, m_caps, page, m_screenDpi, outcome);
    if (outcome == EPageOutcome::Missing) {
        UpdateControls();
        return false;
    }
    m_page = page;
    // Paging back lays the report out again, which forgets where it ends;
    // the page count stays what the first pass found.
    if (outcome == EPageOutcome::Last) m_lastPage = page;
    m_known = std::max(m_known, outcome == EPageOutcome::More ? page + 1 : page);
    m_image = std::move(image);
    m_picture->setPixmap(QPixmap::fromImage(m_image));
    UpdateControls();
    return true;
}

void CPreviewWindow::UpdateControls() {
    m_pageLabel->setText(PageText());
    m_next->setEnabled(HasNextPage());
    m_previous->setEnabled(HasPreviousPage());
}

void CPreviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown: NextPage(); return;
        case Qt::Key_PageUp: PreviousPage(); return;
        default: QDialog::keyPressEvent(event);
    }
}
