#include "reports/entry_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_report.h"
#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "reports/print_ui.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_kind.h"

namespace {

// 1200 dots an inch, so device units are the form's units less the
// quarter-inch unprintable margin.
constexpr int kDpi = 1200;
constexpr int kOrigin = -300;
int U(int n) { return n + kOrigin; }

std::vector<std::string> PrintForm(const CEntryFormFields& fields, bool preview, CDeviceCaps caps) {
    CMemorySettingsStore settings;
    CDIB logo;
    CEntryFormPage routine([&fields] { return fields; }, settings, logo);
    CRecordingDevice device(caps);
    CFixedPrintUi ui(&device);
    CFakeSource source;
    source.m_default = &routine;
    CScriptedHost host;
    CReportFrame frame;
    CReportRequest request;
    request.kind = EReportKind::EntryForm;
    request.preview = preview;
    CReportJob job(frame, source, ui, host);
    if (!job.Begin(request)) return {};
    job.Print(std::nullopt, [](int) { return true; });
    job.End();
    return device.Lines();
}

bool Has(const std::vector<std::string>& record, const std::string& line) {
    return std::find(record.begin(), record.end(), line) != record.end();
}

std::string Text(int x, int y, const std::string& text) { return Format("text %d %d ", U(x), U(y)) + text; }

CEntryFormFields Grand(EClass competitiveClass) {
    CEntryFormFields f;
    f.field[1] = "SUNNY DAYS";
    f.field[10] = "SEAL POINT";
    f.field[13] = "";
    f.field[15] = "Ann Lee";
    f.field[30] = "YES";
    f.competitiveClass = competitiveClass;
    f.sendTo = ESendTo::Agent;
    f.region = 6;
    f.hasSavedEntry = true;
    f.exhibitorNumber = 12;
    f.entryPosition = 3;
    f.catalogNumber = 41;
    return f;
}

TEST(EntryFormTest, RulesAnchorsAndMarksSitWhereTheLayoutPutsThem) {
    // A legal page is not short: T 3400, A 7200, B 8425.
    CDeviceCaps legal = CRecordingDevice::LetterCaps(kDpi);
    legal.physicalHeight = kDpi * 14;
    legal.printableHeightMm = 350;
    const std::vector<std::string> record = PrintForm(Grand(EClass::GrandPremier), true, legal);
    ASSERT_FALSE(record.empty());
    const int T = 3400, A = 7200, B = 8425, R = B + 1525;
    EXPECT_EQ(CEntryFormPage::AgentRule(false), A);
    EXPECT_EQ(CEntryFormPage::LowerRule(false), B);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(
            Has(record, Format("line %d %d %d %d windowtext 8", U(525), U(T + 400 * i), U(9675), U(T + 400 * i))))
            << i;
    for (int y : {A, A + 675, A + 1075, B})
        EXPECT_TRUE(Has(record, Format("line %d %d %d %d windowtext 8", U(525), U(y), U(9675), U(y)))) << y;
    EXPECT_TRUE(Has(record, Text(525, T - 260, "SUNNY DAYS")));
    // No breeder outside the household pet class: the owner goes there.
    EXPECT_TRUE(Has(record, Text(525, T - 260 + 2000, "Ann Lee")));
    EXPECT_TRUE(Has(record, Text(5105, B + 2000, "X")));  // grand premier
    EXPECT_TRUE(Has(record, Text(6705, B + 70, "X")));    // send to agent
    EXPECT_TRUE(Has(record, Text(8700, R - 40, "YES")));  // double cage
    EXPECT_TRUE(Has(record, Format("ellipse %d %d %d %d windowtext", U(6500), U(B + 350), U(7200), U(B + 1050))));
    EXPECT_TRUE(Has(record, Format("rect %d %d %d %d windowtext 36", U(450), U(300), U(9750), U(B + 4090))));
    EXPECT_TRUE(Has(record, Text(9100, 580, "12")));
    EXPECT_TRUE(Has(record, Text(9100, 880, "3")));
    EXPECT_TRUE(Has(record, Text(9100, 1180, "41")));
}

TEST(EntryFormTest, ClassesColorsAndTheClerkBoxFollowTheEntry) {
    // Ten inches of paper end above 12215: a short page, T 3200.
    CDeviceCaps letter = CRecordingDevice::LetterCaps(kDpi);
    letter.physicalHeight = kDpi * 10;
    letter.printableHeightMm = 240;
    const int B = CEntryFormPage::LowerRule(true);
    EXPECT_EQ(B, 3200 + 3650 + 1225);

    CEntryFormFields aov = Grand(EClass::AovPrem);
    aov.field[10] = std::string(30, 'C');
    std::vector<std::string> record = PrintForm(aov, false, letter);
    ASSERT_FALSE(record.empty());
    EXPECT_TRUE(Has(record, Text(530, B + 2750, "X")));
    EXPECT_FALSE(Has(record, Text(5105, B + 2000, "X")));
    // Printing leaves the clerk box empty.
    EXPECT_FALSE(Has(record, Text(9100, 580, "12")));
    // A long color description goes centred on 7900, condensed (width 85).
    const std::string color(30, 'C');
    const auto at = std::find_if(record.begin(), record.end(), [&](const std::string& line) {
        return line.size() > color.size() && line.compare(line.size() - color.size(), color.size(), color) == 0;
    });
    ASSERT_NE(at, record.end());
    EXPECT_EQ(*at, Format("text %d %d ", U(7900) - 30 * 85 / 2, U(3200 + 610)) + color);

    // A household pet without a breeder leaves the breeder line empty.
    CEntryFormFields hhp = Grand(EClass::Hhp);
    record = PrintForm(hhp, false, letter);
    EXPECT_FALSE(Has(record, Text(525, 3200 - 260 + 2000, "Ann Lee")));
    EXPECT_TRUE(Has(record, Text(530, B + 1500 + 750, "X")));
}

TEST(EntryFormTest, RichLinesAreJustifiedToTheRightEdge) {
    struct SCase {
        const char* text;
        int right;
        int end;  // x after the last character
    } const cases[] = {
        {"ab cd", 0, 50},         // natural width: five characters of 10
        {"ab cd", 100, 100},      // blanks take what is left
        {"ab&b cd&b", 100, 100},  // bold runs count the same here
        {"abcde", 97, 94},        // no blanks: only whole rounds of widening
        {"abcde", 98, 98},       {"a b c", 57, 57},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CRecordingDevice device(CRecordingDevice::LetterCaps(kDpi));
        CFontSpec regular;
        regular.height = 10;
        regular.width = 10;
        CFontSpec bold = regular;
        bold.weight = 700;
        const int end = DrawRichLine(device, regular, bold, 0, 0, c.right, c.text);
        EXPECT_EQ(end, c.end);
        // The last character is drawn at the end less its width.
        EXPECT_EQ(device.Lines().back().rfind(Format("text %d 0 ", end - 10), 0) == 0 ||
                      device.Lines().back().rfind("font", 0) == 0,
                  true)
            << device.Lines().back();
    }
}

}  // namespace
