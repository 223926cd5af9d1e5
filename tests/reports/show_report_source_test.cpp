/*
 * Checks that club name, date, ring count and page margins travel from the show and the settings
 * store through the report source into a frame, whose footer and bottom are then read back.
 */
#include "reports/show_report_source.h"

#include <gtest/gtest.h>

#include "headless/recording_device.h"
#include "platform/settings_store.h"
#include "reports/report_frame.h"

namespace {

// The test fills the frame by hand and runs no job, so these overrides need no real answers.
class CShowOnly : public CShowReportSource {
public:
    using CShowReportSource::CShowReportSource;
    bool IsConfirmListEmpty() const override { return true; }
    void NumberCatalog() override {}
    CReportPage* PageRoutine(EReportKind) override { return nullptr; }
};

TEST(ShowReportSourceTest, FooterAndMetricsComeFromTheShowAndTheSettings) {
    CMemorySettingsStore settings;
    settings.SetInt("Settings", "Bottom", 600);
    CPageSettings page = ReadPageSettings(settings);
    EXPECT_EQ(page.left, 0);
    EXPECT_EQ(page.bottom, 600);
    EXPECT_EQ(ReadPageSettings(CMemorySettingsStore()).bottom, 300);

    CShow show("Sunny Valley Cat Club");
    show.SetShowMonth(11);
    show.SetShowDay(2);
    show.SetShowYear(2026);
    CShowOnly source(show, page);
    CReportFrame frame;
    CRecordingDevice device(CRecordingDevice::LetterCaps(600));
    frame.ApplyPrinterMetrics(device.Caps(), source.PageSettings(), true);
    frame.SetShowTexts(source.ClubName(), source.CatalogListing(), source.ShowDate());
    frame.SetCanvas(&device);
    frame.SetPageCounter(1);
    frame.PageFooter();
    // No page was started on the device, so the text is under page 0. Name, blanks and date take
    // 21 + 3 + 8 = 32 characters.
    EXPECT_EQ(device.TextsOfPage(0).back().substr(0, 32), "Sunny Valley Cat Club   11-02-26");
    // An 11 inch page has 6600 dots; less 150 at the top and 300 for 600/1200 inch leaves 6150.
    EXPECT_EQ(frame.Bottom(), 6150) << "Bottom 600 from the settings";
    EXPECT_EQ(source.NumberOfRings(), show.NumberOfRings());
}

}  // namespace
