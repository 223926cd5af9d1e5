#pragma once
// The window of the Show Info dialog: the tab strip the dialog object
// draws, the four pages, "< Prev", "Next >", OK and Cancel. Ctrl+PgDn and
// Ctrl+PgUp (or Ctrl+Tab and Ctrl+Shift+Tab) turn the pages from the
// keyboard.
#include <array>
#include <vector>

#include "dialogs/show_info_dlg.h"
#include "ui/dialogs/dialog_widget.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class CShowInfoTabStrip;
class QFont;

// The width of a dialog unit's base for the tab strip in font.
int TabBaseUnitX(const QFont& font);

struct CJudgeRowWidgets {
    QLineEdit* ring = nullptr;
    QComboBox* judge = nullptr;
    QComboBox* kitten = nullptr;
    QCheckBox* provisional = nullptr;
    QCheckBox* miscellaneous = nullptr;
    QComboBox* champion = nullptr;
    QComboBox* premiership = nullptr;
    QCheckBox* householdPets = nullptr;
    QCheckBox* special = nullptr;
};

class CShowInfoWidget : public CDialogWidget {
    Q_OBJECT
public:
    CShowInfoWidget(CShowInfoDlg& dialog, QWidget* parent);

    QLineEdit* Edit(EShowInfoBox box) const { return m_edits[static_cast<std::size_t>(box)]; }
    QPlainTextEdit* Message(EShowInfoBox box) const;
    QLineEdit* Fee(int fee) const { return m_fees[static_cast<std::size_t>(fee)]; }
    const CJudgeRowWidgets& JudgeRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    QCheckBox* Check(EShowInfoCheck check) const { return m_checks[static_cast<std::size_t>(check)]; }
    QPushButton* EntryClerkButton() const { return m_clerkButton; }
    QStackedWidget* Pages() const { return m_pages; }
    QWidget* TabStrip() const;

protected:
    void Commit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Refresh() override;

private:
    QWidget* MakeGeneralPage();
    QWidget* MakeFeesPage();
    QWidget* MakeJudgesPage();
    QWidget* MakeConfirmPage();
    QLineEdit* MakeEdit(EShowInfoBox box, int chars, QWidget* parent);
    void Turn(int by);

    CShowInfoDlg& m_dialog;
    CShowInfoTabStrip* m_strip;
    QStackedWidget* m_pages;
    QPushButton* m_prev;
    QPushButton* m_next;
    QPushButton* m_clerkButton = nullptr;
    QLabel* m_clerkText = nullptr;
    QPlainTextEdit* m_cover = nullptr;
    QPlainTextEdit* m_confirmation = nullptr;
    std::array<QLineEdit*, kShowInfoBoxes> m_edits{};
    std::array<QLineEdit*, kFeeCount> m_fees{};
    std::array<CJudgeRowWidgets, kJudgeRows> m_rows{};
    std::array<QCheckBox*, static_cast<std::size_t>(EShowInfoCheck::Count)> m_checks{};
};
