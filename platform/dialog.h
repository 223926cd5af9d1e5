#pragma once
// The seam between a dialog's logic (dialogs/, no Qt) and whoever shows it.
// A dialog object holds all of its state; the Qt host builds the dialog's
// widget for it and turns clicks and keys into calls on it, the scripted
// host of the tests answers it from a queue.
#include <string>

enum class EDialogResult { Ok, Cancel };

// One scripted answer to the next modal dialog: choose row N of its list and
// press OK, type a text and press OK, press a button by its caption (without
// "&") after choosing row N when N is not 0 (a list with buttons that act
// on its selection), or press OK or Cancel as it stands. A text with a field names the
// box it is typed into (by its label without "&" and ":"); the dialog then
// stays open for the next answer. A page answer turns a tabbed dialog to
// the page of that name.
struct CDialogAnswer {
    enum class EKind { Pick, Text, Button, Ok, Cancel };
    EKind kind = EKind::Ok;
    int row = 0;  // Pick, and Button when not 0: 1-based
    std::string text;
    std::string field;
    bool page = false;

    static CDialogAnswer Pick(int row) { return {EKind::Pick, row, {}, {}}; }
    static CDialogAnswer Text(const std::string& text) { return {EKind::Text, 0, text, {}}; }
    static CDialogAnswer TextInto(const std::string& field, const std::string& text) {
        return {EKind::Text, 0, text, field};
    }
    static CDialogAnswer Button(const std::string& caption) { return {EKind::Button, 0, caption, {}}; }
    static CDialogAnswer ButtonOnRow(int row, const std::string& caption) { return {EKind::Button, row, caption, {}}; }
    static CDialogAnswer Ok() { return {EKind::Ok, 0, {}, {}}; }
    static CDialogAnswer Cancel() { return {EKind::Cancel, 0, {}, {}}; }
    static CDialogAnswer Page(const std::string& name) {
        CDialogAnswer answer = Button(name);
        answer.page = true;
        return answer;
    }
};

class CDialog {
public:
    virtual ~CDialog() = default;
    // The dialog's title as the clerk sees it ("User Input", "Show Info").
    virtual std::string Title() const = 0;
    // Applies one scripted answer as the clerk would give it through the
    // widget. Gives false when the dialog cannot take that kind of answer
    // (a pick for a dialog without a list), which a script reports as an error.
    virtual bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) = 0;
    // Still open after an answer (a button such as "&New" or "Next >" that
    // does not close it, a text typed into one of several boxes): the
    // scripted host gives it the next answer. A dialog that closes on any
    // answer need not say.
    virtual bool IsOpen() const { return false; }
    // Turns a tabbed dialog to the page of that name, as a click on its tab
    // does; false for a dialog without pages or a name it has none of.
    virtual bool TurnPage(const std::string& /*name*/) { return false; }
};
