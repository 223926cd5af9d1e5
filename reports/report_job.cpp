#include "reports/report_job.h"

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/format.h"

namespace {
constexpr const char* kSummaryLogName = "summary.txt";
constexpr const char* kEpsonDriver = "Epson Compatible";
// From this horizontal resolution on the impact printer is not in its draft mode.
constexpr int kImpactDpi = 180;
// Labels: the sheet's length on 12" fanfold, and what a low-resolution
// printer loses at the foot of it.
constexpr int kFanfoldBottom = 15000;
constexpr int kLowResolutionLabelExtra = 900;
constexpr int kLabelPitch = 1200;

// Compares only the beginning and ignores case, so "EPSON COMPATIBLE 9 pin" passes. The casts keep
// tolower defined for characters above 127.
bool IsEpsonDriver(const std::string& deviceName) {
    const std::string expected = kEpsonDriver;
    if (deviceName.size() < expected.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(deviceName[i])) !=
            std::tolower(static_cast<unsigned char>(expected[i])))
            return false;
    return true;
}

bool IsLabelKind(EReportKind kind) { return kind == EReportKind::CheckinLabels || kind == EReportKind::BenchingLabels; }
}  // namespace

// Labels stand at a 1-inch pitch from the printable area's top down to the
// frame's bottom; on 12" fanfold that bottom lies 12.5 inches down, so a
// printer with a top offset or a short printable height cuts off the last
// label of each page.
bool CReportJob::LastLabelLeavesPrintableArea(const CDeviceCaps& caps) const {
    const int pitch = m_frame.UnitHeight(kLabelPitch);
    // Guards the division below against a pitch that rounds to nothing.
    if (pitch <= 0) return false;
    const int top = m_frame.UnitY(0);
    const int labels = (m_frame.Bottom() - top) / pitch;
    // Millimetres become 1/1200 inch, then device units. At 300 dpi with no top offset, 279 mm
    // gives 13181, then 3295; the fanfold bottom of 3750 holds 12 labels ending at 3600, so the
    // last one is cut. With 305 mm the limit is 3602 and all 12 fit.
    const int printable = MulDiv(MulDiv(caps.printableHeightMm, 12000, 254), m_frame.DpiY(), kUnitsPerInch);
    return labels > 0 && top + labels * pitch > printable;
}

CReportJob::CReportJob(CReportFrame& frame, CReportSource& source, CPrintUi& printUi, CHost& host, CTextCopySink* copy)
    : m_frame(frame), m_source(source), m_printUi(printUi), m_host(host), m_copy(copy) {}

CReportJob::~CReportJob() {
    End();
    // A job stopped in preparation leaves its flag, but not a sink that goes with it.
    m_frame.SetTextCopySink(nullptr);
}

bool CReportJob::Begin(const CReportRequest& request) {
    // A job still running gives back its fonts and log settings before Prepare writes to the same
    // frame.
    End();
    if (!Prepare(request)) return false;
    Start();
    return true;
}

bool CReportJob::Prepare(const CReportRequest& request) {
    m_frame.SetKind(request.kind);
    if (request.variant >= 0) m_frame.SetVariant(request.variant);
    m_frame.SetPreview(request.preview);
    m_frame.SetTextCopy(request.textCopy);
    m_frame.SetTextCopySink(m_copy);
    m_ownCopy.reset();
    const bool preview = request.preview;

    m_frame.Totals().entries = 0;
    const int offsetSetAside = m_frame.PageOffset();
    m_frame.SetPageOffset(0);
    m_frame.SetFooterWidth(kDefaultFooterWidth);
    m_pages = {1, kAllPages};

    m_routine = m_source.PageRoutine(request.kind);
    if (!m_routine) return false;

    bool askDialog = false;
    switch (request.kind) {
        case EReportKind::Confirmations:
            if (m_source.IsConfirmListEmpty()) {
                m_host.SetStatusText("No confirmed entries");
                return false;
            }
            break;
        case EReportKind::CheckinLabels:
        case EReportKind::BenchingLabels:
            // The clerk loads the label paper before choosing it in the print
            // dialog; a file has no paper to load. Start checks the paper
            // chosen.
            if (!preview && !m_printUi.PrintsIntoFile())
                m_host.MessageBox("Please make sure to select 12\" Fanfold paper for 3 1/2\" x 15/16\" labels.",
                                  EButtons::Ok, EIcon::Exclamation);
            [[fallthrough]];
        case EReportKind::Lists:
            // The lists continue the page numbering of the last catalog.
            m_frame.SetPageOffset(offsetSetAside);
            [[fallthrough]];
        case EReportKind::Benching:
        case EReportKind::CatalogFull:
        case EReportKind::CatalogMaster:
        case EReportKind::CheckinSheets:
        case EReportKind::JudgesBook:
        case EReportKind::AbsenteeList:
            m_source.NumberCatalog();
            askDialog = true;
            break;
        case EReportKind::FundsByExhibitor: m_source.NumberCatalog(); break;
        case EReportKind::EntryForm:
            m_source.NumberCatalog();
            m_pages.to = 1;
            break;
        case EReportKind::Summary:
            m_frame.SetTextCopySink(nullptr);
            if (!m_ownCopy.emplace(kSummaryLogName, EOwnFile::Empty).Open()) {
                // Never written through a link or into a device; the summary itself still prints.
                const int error = errno;
                m_host.MessageBox(
                    Format("Could not write %s: %s. The summary is printed without it.", kSummaryLogName,
                           error == ELOOP    ? "it is a symbolic link, and Showrite does not write through links"
                           : error == EINVAL ? "it is not a regular file"
                                             : std::strerror(error)),
                    EButtons::Ok, EIcon::Exclamation);
            }
            m_frame.SetTextCopySink(&*m_ownCopy);
            m_frame.SetTextCopy(true);
            // One page, unless the results page follows it.
            if (!m_routine->RunsPastFirstPage()) m_pages.to = 1;
            break;
        case EReportKind::FundsByEntry: break;
        default: return false;
    }

    // A preview offers its own way to print; it needs the dialog only to
    // find a printer at all.
    if ((askDialog && !preview) || !m_printUi.HasDefaultPrinter()) {
        std::optional<CPageRange> chosen = m_printUi.ShowPrintDialog(m_pages);
        if (!chosen) return false;
        m_pages = *chosen;
    }

    m_device = m_printUi.Device();
    if (!m_device) return false;

    // The impact printer's driver matters only on paper, never in a file.
    if (request.kind == EReportKind::CatalogMaster && !preview && !m_device->Caps().file) {
        const CDeviceCaps& caps = m_device->Caps();
        if (!IsEpsonDriver(caps.deviceName)) {
            if (m_host.MessageBox("Failure to use the 'Epson Compatible...' printer DRIVER could result in "
                                  "incorrectly formatted output!\n Please see manual!!  Do you want to continue?",
                                  EButtons::YesNo, EIcon::Exclamation) == EAnswer::No)
                return false;
        } else if (caps.dpiX >= kImpactDpi) {
            if (m_host.MessageBox("120x... resolution should be selected for impact printing.\nFailure to do this "
                                  "will affect printer output!  Do you want to continue?",
                                  EButtons::YesNo, EIcon::Stop) == EAnswer::No)
                return false;
        }
    }
    return true;
}

void CReportJob::Start() {
    m_frame.SetWarningCount(0);
    m_frame.SetPageCounter(-1);
    m_frame.SetRings(m_source.NumberOfRings());
    m_frame.SetShowTexts(m_source.ClubName(), m_source.CatalogListing(), m_source.ShowDate());
    m_frame.SetCanvas(nullptr);
    m_frame.SetDrawing(true);
    m_frame.ApplyPrinterMetrics(m_device->Caps(), m_source.PageSettings(), m_routine->UsesReportFonts());

    if (IsLabelKind(m_frame.Kind())) {
        const bool lowResolution = m_frame.IsLowResolution();
        if (!m_frame.IsPreview()) {
            if (m_frame.IsShortPage()) {
                m_host.MessageBox(
                    "12\" Fanfold paper should be selected but doesn't appear to be.\nLabels will "
                    "most likely not print correctly.",
                    EButtons::Ok, EIcon::Exclamation);
                if (lowResolution) m_frame.SetBottom(m_frame.Bottom() + m_frame.UnitHeight(kLowResolutionLabelExtra));
            } else {
                m_frame.SetBottom(m_frame.UnitY(kFanfoldBottom));
                m_frame.SetShortPage(false);
                if (LastLabelLeavesPrintableArea(m_device->Caps()))
                    m_host.MessageBox(
                        "The last label of each page lies partly outside the printer's printable area.\nCheck "
                        "the paper and the printer's margins.",
                        EButtons::Ok, EIcon::Exclamation);
            }
        } else if (lowResolution) {
            m_frame.SetBottom(m_frame.Bottom() + m_frame.UnitHeight(kLowResolutionLabelExtra));
        }
    }

    m_running = true;
    m_layoutStarted = false;
    m_laidOut = 0;
    m_dataEnded = false;
    m_routine->BeginJob(m_frame);
}

// Forgets that the data ended, but a preview keeps the end it found in m_pages.to.
void CReportJob::RestartLayout() {
    m_routine->Reset(m_frame);
    m_layoutStarted = true;
    m_laidOut = 0;
    m_dataEnded = false;
}

// With page 2 laid out, asking for 5 lays out 3 and 4 and leaves 5 to DrawPage. Asking for 5 again
// lays out nothing, so Print and DrawPage can both call this for one page.
bool CReportJob::PageExists(int page) {
    if (!m_running || page < 1 || page > m_pages.to) return false;
    // Going on from the last page laid out costs only the pages between;
    // a page at or before it needs the layout from the start.
    if (!m_layoutStarted || page <= m_laidOut) RestartLayout();
    m_frame.SetCanvas(nullptr);
    m_frame.SetDrawing(false);
    while (!m_dataEnded && m_laidOut + 1 < page) {
        bool last = m_routine->LayOutPage(m_frame, m_laidOut + 1);
        ++m_laidOut;
        if (last) {
            m_dataEnded = true;
            if (m_frame.IsPreview()) m_pages.to = m_laidOut;
        }
    }
    m_frame.SetDrawing(true);
    // The loop handles only earlier pages, so an end met there means this page does not exist.
    return !m_dataEnded;
}

EPageOutcome CReportJob::DrawPage(CCanvas& canvas, int page) {
    if (!PageExists(page)) return EPageOutcome::Missing;
    m_frame.SetCanvas(&canvas);
    bool last = m_routine->LayOutPage(m_frame, page);
    m_frame.SetCanvas(nullptr);
    if (CTextCopySink* copy = m_frame.TextCopySink()) copy->Flush();
    m_laidOut = page;
    if (!last) return EPageOutcome::More;
    m_dataEnded = true;
    if (m_frame.IsPreview()) m_pages.to = page;
    return EPageOutcome::Last;
}

int CReportJob::Print(std::optional<CPageRange> limit, const std::function<bool(int page)>& keepGoing) {
    if (!m_running) return 0;
    int from = m_pages.from;
    int to = m_pages.to;
    if (limit) {
        // A limit can only narrow the range; if the two do not overlap, the loop never runs and
        // the result is 0.
        from = std::max(from, limit->from);
        to = std::min(to, limit->to);
    }
    int printed = 0;
    for (int page = std::max(from, 1); page <= to; ++page) {
        if (keepGoing && !keepGoing(page)) break;
        // Asked before StartPage, so no sheet is begun for a page beyond the data.
        if (!PageExists(page)) break;
        m_device->StartPage();
        EPageOutcome outcome = DrawPage(*m_device, page);
        m_device->EndPage();
        ++printed;
        if (outcome == EPageOutcome::Last) break;
    }
    return printed;
}

void CReportJob::End() {
    if (!m_running) return;
    m_running = false;
    m_routine->EndJob(m_frame);
    m_frame.SetCanvas(nullptr);
    m_frame.SetDrawing(true);
    m_frame.FreeFonts();
    m_frame.SetKind(kDefaultReportKind);
    if (CTextCopySink* copy = m_frame.TextCopySink()) copy->Close();
    m_frame.SetTextCopySink(nullptr);
    m_frame.SetTextCopy(false);
}

bool RunReportJob(CReportFrame& frame, CReportSource& source, CPrintUi& printUi, CHost& host,
                  const CReportRequest& request, std::optional<CPageRange> limit, CTextCopySink* copy) {
    CReportJob job(frame, source, printUi, host, copy);
    if (!job.Begin(request)) return false;
    job.Print(limit);
    job.End();
    return true;
}
