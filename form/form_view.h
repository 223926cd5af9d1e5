#pragma once
// The entry form: the 107 field slots, the working entry and its owner,
// the current field, the marks, the confirm list, and what the keyboard
// and the mouse do on it. It draws through the window's canvas and asks
// the window system for the rest through the host.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/confirm_list.h"
#include "app/document_view.h"
#include "form/form_commands.h"
#include "form/form_layout.h"
#include "model/cat.h"
#include "model/person.h"
#include "persistence/dib.h"
#include "platform/host.h"
#include "platform/window_client.h"

class CHost;
class CRoskApp;
class CRoskDoc;
class CDayOfShow;
struct CEntryProblem;
enum class EPeopleListMode;

inline constexpr int kNoClassField = 108;
inline constexpr int kFirstCycleField = 2;
inline constexpr const char* kSaveFormQuestion = "Form has been modified. Save Entry?";

class CRoskView : public CWindowClient, public CDocumentView {
public:
    CRoskView(CRoskApp& app, CHost& host);
    ~CRoskView() override;
    CRoskView(const CRoskView&) = delete;
    CRoskView& operator=(const CRoskView&) = delete;

    // Not owned; without one, nothing is drawn outside Paint.
    void SetSurface(CWindowSurface* surface) { m_surface = surface; }

    // The first display of a show.
    void OnInitialUpdate();
    // The form became the active view, or stopped being it.
    void OnActivateView(bool active);
    // The main window's layout hook: a new scaling. Texts, marks and the
    // current field stay.
    void LayOut();

    // CDocumentView.
    void BeforeReload() override;
    void DocumentChanged() override;
    bool SaveFormFirst() override;

    // CWindowClient.
    void Paint(CCanvas& canvas) override;
    void KeyDown(const CKeyPress& key) override;
    void Char(int code) override;
    void MouseDown(int x, int y, EMouseButton button) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int x, int y) override;
    void Activate(bool active) override { OnActivateView(active); }
    void Resized(int width, int height) override;
    std::string ToolTipAt(int x, int y) const override;

    void RunCommand(EFormCommand command);
    // A command of the table: those of the marks, classes, regions and
    // sexes need their row's field.
    void RunCommand(const CFormCommandInfo& info);
    bool IsCommandEnabled(EFormCommand command) const;
    // Print Confirmed and Email Confirmed need the window's printing and
    // mail; without a runner set they are not there to run.
    using CConfirmOutput = std::function<void(EFormCommand command)>;
    void SetConfirmOutput(CConfirmOutput output) { m_confirmOutput = std::move(output); }
    bool CanRunCommand(EFormCommand command) const;
    // The reports behind the panel's totals need the window's printing as
    // well; without a runner a click on them does nothing.
    enum class EPanelReport { Summary, Funds };
    using CPanelReportOutput = std::function<void(EPanelReport report)>;
    void SetPanelReportOutput(CPanelReportOutput output) { m_panelReport = std::move(output); }
    // Confirm Entry for what is on the form, then the confirm list command.
    void RunConfirmListCommand(EFormCommand command);

    // The one way the current field changes.
    void GoToField(int field);
    // Stores the current field when the clerk leaves it for target; gives
    // the field to go to.
    virtual int CommitField(int target);
    // What a release of the left button on a display-only field does: the
    // buttons, the mark boxes, the classes and regions.
    virtual void RunFieldAction(int field);
    virtual void ClearForm();
    // Before a new entry is keyed into a show that is full: told once for
    // each empty form, so the clerk does not key what cannot be saved.
    void TellIfShowFull();
    // The owner with that person id on the form; the field to go to after
    // a phone number.
    virtual void LoadOwner(int personId);
    // A person of the master data file as the owner, taken into the show.
    void LoadMasterOwner(std::int32_t masterId);
    // A person a look-up found in the show's or the master's list.
    void LoadFoundOwner(const CPerson& person);
    virtual int LookUpOwnerByPhone();

    // Putting an entry on the form: inShow says it is one of the show's
    // entries (it becomes the saved entry) rather than a master file cat.
    void LoadEntry(const CCat& entry, bool inShow);
    // A mark box shown with the mark or empty, while an entry is loaded.
    void SetFlagText(int field, bool on, const std::string& mark);
    // True when the number found an entry and put it on the form.
    bool ParseRegistrationNumber(const std::string& text);
    // serial -1: the working entry's own.
    void ShowRegistrationNumber(long serial);
    void LookUpColorClass(unsigned code);

    // Marks, groups, classes, regions and sex.
    void SetMark(int field, const std::string& text);
    void ToggleMark(int field, const std::string& mark);
    void SelectClass(int field);
    void SelectRegion(int field);
    void SetSex(int sex);
    void DeriveSex();
    CMoney CheckedEntryFee() const;
    void AdjustPaid(bool takeBack, const CMoney& amount);
    // entry, when given, lends its Paid and Due to the working entry first.
    void UpdateConfirmTotals(CMoney paid, CMoney due, const CCat* entry);
    void BalanceDue();
    void ChooseColor();
    void ChooseBreed();
    // The mark every mark box shows when set.
    std::string MarkFor(int field) const;
    // The check mark of a command that mirrors a field, false for the others.
    bool IsCommandChecked(const CFormCommandInfo& info) const;

    // The commands on the entry as a whole. SaveEntry gives true when the
    // entry reached the show.
    bool SaveEntry();
    void ConfirmEntry();
    void DeleteEntry();
    // The entry lists: the show's entries, the confirm list's.
    void ShowEntriesInShow();
    void ShowConfirmedEntries();
    void ShowEntriesOfPerson();
    void ShowEntriesOfOwner();
    void ShowExhibitorInfo();
    // Before F6 groups the confirm list: true at once for one owner,
    // otherwise the clerk's answer.
    bool AgreesToGroup();
    void ShowExhibitors();
    // Finds the person's entries (the exhibitor's when number is not 0) and
    // shows them in the window chosen, then acts on the clerk's answer.
    void ShowEntriesFor(std::int32_t person, int number, bool exhibitorInfo);
    // Puts a chosen entry of the show on the form, after the modified
    // question; false when the clerk keeps the form.
    bool LoadChosenEntry(CCat& entry);
    // The show's people list in a mode, the caret away while it is open: the
    // chosen person's id (0 for none) and whether "&Exhib." closed it.
    struct CListedPerson {
        std::int32_t id;
        bool exhibitor;
    };
    CListedPerson PersonFromList(EPeopleListMode mode);
    // The exhibitor information of the person's entries under their number.
    void ShowExhibitorOf(std::int32_t person);
    void SwapSexByClick();
    void ClearOwner();
    void ClearAgent();
    // The clerk told that a field is not filled in: Yes fills it with value,
    // any other answer sends the clerk to it. True when filled.
    bool RequireField(const char* message, int field, EButtons buttons = EButtons::Ok, const std::string& value = {});
    // Puts the clerk on a field a check found wrong, its text selected to be
    // typed over, also when it is the current field already.
    void LandOn(int field);
    // Tells or asks one problem Save Entry found, with what follows the
    // answer; true when the save goes on.
    bool ResolveProblem(const CEntryProblem& problem);

    // Drawing outside a paint request.
    void Repaint();
    void RedrawFields(int first, int last);
    void RedrawField(int field);
    void RedrawCurrentField();

    int ScaleX(int x) const { return m_scaling.X(x); }
    int ScaleY(int y) const { return m_scaling.Y(y); }
    const CFormScaling& Scaling() const { return m_scaling; }
    const CRoleFonts& Fonts() const { return m_fonts; }

    CRoskField& Field(int field) { return m_fields[Slot(field)]; }
    const CRoskField& Field(int field) const { return m_fields[Slot(field)]; }
    // The first field whose frame holds the device point, 0 for none.
    int FieldAt(int x, int y) const;
    static bool IsDefined(int field) { return field >= kFirstField && field <= kLastField && field != 60; }
    bool IsEditable(int field) const { return IsDefined(field) && !Field(field).Is(kFieldDisplayOnly); }

    int CurrentField() const { return m_current; }
    int ClassField() const { return m_classField; }
    int RegionField() const { return m_regionField; }
    void SetRegionField(int field) { m_regionField = field; }
    void SetClassField(int field) { m_classField = field; }
    bool IsFormModified() const { return m_formModified; }
    void SetFormModified(bool modified) {
        m_formModified = modified;
        m_modifiedByTypingOnly = false;
    }
    // A change of the form other than typing in its current field.
    void MarkFormModified() { SetFormModified(true); }
    int LastOwnerId() const { return m_lastOwnerId; }
    void SetLastOwnerId(int id) { m_lastOwnerId = id; }
    int PressedField() const { return m_pressed; }
    bool CaretShown() const { return m_caretShown; }
    const CCharWidths& CharWidths() const { return m_widths; }

    CCat& WorkingEntry() { return m_entry; }
    CPerson& OwnerCopy() { return m_owner; }
    CCat* SavedEntry() const { return m_savedEntry; }
    void SetSavedEntry(CCat* entry) { m_savedEntry = entry; }
    CPerson* OwnerRecord() const { return m_ownerRecord; }
    void SetOwnerRecord(CPerson* person) { m_ownerRecord = person; }
    CConfirmList& ConfirmList() { return m_confirmList; }
    const CDIB& Logo() const { return m_logo; }

    CRoskApp& App() { return m_app; }
    CRoskDoc& Document();
    // The show day of the open show (its journal, the check-in desk), read
    // whenever another show comes under the form.
    CDayOfShow& DayOfShow();
    void LoadDayOfShow();
    // The show opened at start-up, when no change of show has read its day.
    void DayOfShowOnFirstUpdate();
    CHost& Host() { return m_host; }

    void HideCaret();
    void PlaceCaret();
    // While a chooser dialog of the form is open the caret stays hidden.
    void SuppressCaret() { m_caretSuppressed = true; }

protected:
    // Stores the text of a modified field when the clerk leaves it; gives
    // the field to go to. Filled by the binding of the entry.
    virtual int StoreField(int field, int target);

private:
    static int Slot(int field) { return field >= 0 && field < kFieldSlots ? field : 0; }
    void ActOn(const CKeyResult& result);
    int LookUpOwnerByName(int target);
    void RunEntryCommand(EFormCommand command, int field);
    int StoreOwnerField(int field, int target);
    void ShowStoredText(int field, const std::string& shown);
    int StoreAgentField(int field, int target);
    void ShowColorClass();
    void ShowSex();
    void ClearGroup(int first, int last, int keep);
    void CountsChanged();
    void StatusText(const std::string& text);
    void RecallSameOwner();
    void ShowContextMenu(int field, int x, int y);
    void HideBoxesWithoutFee();
    void SetPanelTexts();
    void DrawField(CCanvas& canvas, int field);
    void FieldColors(int field, ESysColor& pen, ESysColor& brush) const;
    void WithCanvas(const std::function<void(CCanvas&)>& draw);
    void RefreshForm(CCanvas& canvas);
    void DrawRegionCircle(CCanvas& canvas);
    void DrawCaptions(CCanvas& canvas);
    void DrawPanel(CCanvas& canvas);
    void PlainCaption(CCanvas& canvas, int x, int y, const std::string& text);
    void CentredCaption(CCanvas& canvas, int x, int y, const std::string& text);

    CRoskApp& m_app;
    CHost& m_host;
    CWindowSurface* m_surface = nullptr;
    CFieldArray m_fields;
    CCharWidths m_widths{};
    CFormScaling m_scaling;
    CRoleFonts m_fonts;
    int m_windowWidth = 0;
    int m_windowHeight = 0;

    CCat m_entry;
    CPerson m_owner;
    CCat* m_savedEntry = nullptr;
    CPerson* m_ownerRecord = nullptr;
    int m_lastOwnerId = 0;
    int m_current = kFirstCycleField;
    int m_classField = kNoClassField;
    int m_regionField = 0;
    int m_regionDrawn = 0;
    bool m_formModified = false;
    // The clerk was told, for the empty form shown now, that the show holds
    // no more entries.
    bool m_toldShowFull = false;
    // Set when the typing in the current field alone made the form
    // modified; any other change, and every commit, clears it.
    bool m_modifiedByTypingOnly = false;
    // Whether the form was modified before the commit under way, apart
    // from the typing in the field being committed.
    bool m_modifiedBeforeCommit = false;
    CConfirmList m_confirmList;
    CDIB m_logo;

    bool m_active = true;
    bool m_caretShown = false;
    bool m_caretSuppressed = false;
    bool m_shiftAtKey = false;
    int m_pressed = 0;
    bool m_dragging = false;
    // A click that entered a field keeps the whole text selected, as Tab
    // does, until the pointer drags away from where it went down.
    bool m_clickSelects = false;
    int m_downX = 0;
    bool m_helpMode = false;
    CConfirmOutput m_confirmOutput;
    CPanelReportOutput m_panelReport;
    std::unique_ptr<CDayOfShow> m_dayOfShow;
};
