#pragma once
// The printed entry form: the entry on the form as a filled-in copy of the
// association's show entry form, one page laid out in 1/1200 inch with its
// own fonts. The form hands over its field texts; the page knows nothing
// of the form itself.
#include <functional>
#include <memory>
#include <string>

#include "app/entry_form_fields.h"
#include "persistence/dib.h"
#include "platform/canvas.h"
#include "reports/report_page.h"

class CReportData;
class CReportPage;
class CSettingsStore;

// Justifies a line with "&b" bold runs between x and right (device units)
// in the fonts given, or with right 0 draws it at its natural width.
// Gives the x after the line's last character.
int DrawRichLine(CCanvas& canvas, const CFontSpec& regular, const CFontSpec& bold, int x, int y, int right,
                 const std::string& text);

class CEntryFormPage : public CReportPage {
public:
    using CFieldsSource = std::function<CEntryFormFields()>;
    // The fields are read from source at the start of each job; settings
    // and logo outlive the page, and the logo may be empty.
    CEntryFormPage(CFieldsSource source, const CSettingsStore& settings, const CDIB& logo)
        : m_source(std::move(source)), m_settings(settings), m_logo(logo) {}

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

    CFieldsSource m_source;
    CEntryFormFields m_fields;
    const CSettingsStore& m_settings;
    const CDIB& m_logo;
    bool m_short = false;
    // Fonts by role, in device units.
    CFontSpec m_caption, m_text, m_textBold, m_region, m_italic, m_condensed, m_heading, m_data, m_title;
};

// The page routine of the report kind: the fields and the logo that the
// report data was given (an empty form without them).
std::unique_ptr<CReportPage> MakeEntryFormPage(CReportData& data);
