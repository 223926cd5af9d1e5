#pragma once
// The printed entry form: the entry on the form as a filled-in copy of the
// association's show entry form, one page laid out in 1/1200 inch with its
// own fonts. The form hands over its field texts; the page knows nothing
// of the form itself.
#include <array>
#include <string>

#include "app/dib.h"
#include "platform/canvas.h"
#include "reports/report_page.h"

class CSettingsStore;

// What the form shows: field texts by field number (1 to 33, and 100 for
// the security cage; a mark field holds a text when marked), the working
// entry's class, send-to choice and region, and for the clerk box the
// saved entry's numbers when there is one.
struct CEntryFormFields {
    std::array<std::string, 101> field;
    int competitiveClass = 0;
    int sendTo = 0;
    int region = 0;
    bool hasSavedEntry = false;
    int exhibitorNumber = 0;
    int entryPosition = 0;  // among the show's live entries, from 1
    int catalogNumber = 0;
};

// Justifies a line with "&b" bold runs between x and right (device units)
// in the fonts given, or with right 0 draws it at its natural width.
// Gives the x after the line's last character.
int DrawRichLine(CCanvas& canvas, const CFontSpec& regular, const CFontSpec& bold, int x, int y, int right,
                 const std::string& text);

class CEntryFormPage : public CReportPage {
public:
    // fields and settings outlive the page; logo may be empty.
    CEntryFormPage(const CEntryFormFields& fields, const CSettingsStore& settings, const CDIB& logo)
        : m_fields(fields), m_settings(settings), m_logo(logo) {}

    bool UsesReportFonts() const override { return false; }
    void BeginJob(CReportFrame& frame) override;
    void Reset(CReportFrame&) override {}
    bool LayOutPage(CReportFrame& frame, int page) override;

    // The three anchors of the layout for a page (short or not).
    static int FirstRule(bool shortPage) { return shortPage ? 3200 : 3400; }
    static int AgentRule(bool shortPage) { return FirstRule(shortPage) + 3650 + (shortPage ? 0 : 150); }
    static int LowerRule(bool shortPage) { return AgentRule(shortPage) + 1225; }

private:
    void Draw(CReportFrame& frame, CCanvas& canvas);

    const CEntryFormFields& m_fields;
    const CSettingsStore& m_settings;
    const CDIB& m_logo;
    bool m_short = false;
    // Fonts by role, in device units.
    CFontSpec m_caption, m_text, m_textBold, m_region, m_italic, m_condensed, m_heading, m_data, m_title;
};
