#pragma once
// The Show Info dialog: the show record's texts, date, numbers, fees,
// judges and printing choices, the entry clerk and the mail server, on four
// pages. The record, the show's people and the mail server setting change
// only on OK, except for people taken into the show as entry clerk.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/dialog_scale.h"
#include "dialogs/judge_rows.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/show_info_tabs.h"
#include "model/fee_schedule.h"

class CAppSettings;
class CHost;
class CPeople;
class CPerson;
class CShow;

enum class EShowInfoBox {
    ClubName,
    CatalogListing,
    Cover,
    Month,
    Day,
    Year,
    Rings,
    FirstPage,
    RingToPrint,
    MinimumBBWins,
    Confirmation,
    MailServer,
    Count
};
inline constexpr std::size_t kShowInfoBoxes = static_cast<std::size_t>(EShowInfoBox::Count);

// The box's label as the clerk sees it, without ":" ("Club Name", "Month",
// "ISP (SMTP) Address"); scripts name boxes by it.
const char* ShowInfoBoxLabel(EShowInfoBox box);
// The page the box stands on (0 to 3).
int ShowInfoBoxPage(EShowInfoBox box);

enum class EShowInfoCheck { CoverSheet, ListFullFees, EntriesOnCover, Count };
const char* ShowInfoCheckLabel(EShowInfoCheck check);

class CShowInfoDlg : public CModalDialog {
public:
    static constexpr std::size_t kMaxMessage = 1998;
    static constexpr std::size_t kMaxTitle = 127;
    static constexpr std::size_t kMaxFee = 14;
    static constexpr std::size_t kMaxMailServer = 126;

    // Opening fills the boxes from the record; an entry clerk known only to
    // the master list is taken into the show's people at once.
    CShowInfoDlg(CHost& host, CShow& show, CPeople& people, CPeople& master, CAppSettings& settings,
                 const CDialogScale& scale);

    std::string Title() const override { return "Show Info"; }
    const CDialogScale& Scale() const { return m_scale; }

    const std::string& Box(EShowInfoBox box) const { return m_boxes[static_cast<std::size_t>(box)]; }
    void SetBox(EShowInfoBox box, const std::string& text);
    const std::string& FeeBox(int fee) const { return m_fees[static_cast<std::size_t>(fee)]; }
    void SetFeeBox(int fee, const std::string& text);
    bool Check(EShowInfoCheck check) const { return m_checks[static_cast<std::size_t>(check)]; }
    void ToggleCheck(EShowInfoCheck check);
    void SetCheck(EShowInfoCheck check, bool on) { m_checks[static_cast<std::size_t>(check)] = on; }

    // The judge rows and the names their judge lists offer after the empty
    // item, in order.
    const CJudgeRows& Rows() const { return m_rows; }
    CJudgeRow& Row(int row) { return m_rows[static_cast<std::size_t>(row)]; }
    std::vector<std::string> JudgeNames() const;
    int FilledRows() const { return m_filled.count; }

    // The entry clerk's id (0 none) and the text beside the button.
    std::int32_t ClerkId() const { return m_clerkId; }
    std::string ClerkText() const;
    void OnEntryClerk();

    // Pages.
    int Page() const { return m_page; }
    void ShowPage(int page);
    void Prev() { ShowPage(m_page - 1); }
    void Next() { ShowPage(m_page + 1); }
    bool PrevEnabled() const { return m_page > 0; }
    bool NextEnabled() const { return m_page < kShowInfoPages - 1; }
    CShowInfoTabs& Tabs() { return m_tabs; }
    const CShowInfoTabs& Tabs() const { return m_tabs; }
    // A mouse press in the dialog: on a tab, that tab's page.
    void MouseDown(int x, int y);

    void OnOk() override;
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;
    bool TurnPage(const std::string& name) override;

    // Set by OK: the record has changed and the show is to be saved.
    bool Changed() const { return m_changed; }

private:
    CPerson* TakeIntoShow(const CPerson& master);
    bool ApplyText(const std::string& field, const std::string& text);
    bool ApplyButton(const std::string& caption);

    CHost& m_host;
    CShow& m_show;
    CPeople& m_people;
    CPeople& m_master;
    CAppSettings& m_settings;
    CDialogScale m_scale;
    std::array<std::string, kShowInfoBoxes> m_boxes;
    std::array<std::string, kFeeCount> m_fees;
    std::array<bool, static_cast<std::size_t>(EShowInfoCheck::Count)> m_checks{};
    std::int32_t m_clerkId = 0;
    std::vector<const CPerson*> m_judges;
    CJudgeRows m_rows;
    CFilledRows m_filled;
    CShowInfoTabs m_tabs;
    int m_page = 0;
    bool m_changed = false;
};

// Cuts a message box's text into lines at its line breaks (CR LF, CR or
// LF); text after the last line that fits is dropped, missing lines are
// empty.
std::vector<std::string> MessageLines(const std::string& text, int lines);
// The lines joined with CR LF, as the message boxes show them.
std::string MessageText(const std::vector<std::string>& lines);
