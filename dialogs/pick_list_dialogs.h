#pragma once
// The color and breed pick lists as modal dialogs of the host: a scripted
// answer picks a row as a click would.
#include "dialogs/breed_list_dlg.h"
#include "dialogs/color_list_dlg.h"
#include "platform/dialog.h"

class CColorListDialog : public CDialog {
public:
    explicit CColorListDialog(bool useCategories) : m_list(useCategories) {}
    std::string Title() const override { return "Colors"; }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;
    // A category picked refills the list and keeps it open.
    bool IsOpen() const override { return m_list.IsOpen(); }
    CColorListDlg& List() { return m_list; }

private:
    CColorListDlg m_list;
};

class CBreedListDialog : public CDialog {
public:
    CBreedListDialog(const CBreeds& breeds, std::int32_t color) : m_list(breeds, color) {}
    std::string Title() const override { return "Breeds"; }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;
    CBreedListDlg& List() { return m_list; }

private:
    CBreedListDlg m_list;
};
