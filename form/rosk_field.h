#pragma once
// One numbered box of the entry form: its text with caret, scrolling and
// selection, its place in device units, its limits and behaviour flags,
// and what it does with a typed character or a navigation key.
#include <array>
#include <string>

#include "platform/canvas.h"
#include "platform/window_client.h"

class CHost;

inline constexpr int kFieldTextLimit = 127;

enum EFieldFlag : unsigned {
    kFieldDisplayOnly = 1u << 0,
    kFieldAutoAdvance = 1u << 1,
    kFieldBackToPrevious = 1u << 2,
    kFieldUpperCase = 1u << 3,
    kFieldDigitsOnly = 1u << 4,
    kFieldMoney = 1u << 5,
    kFieldGray = 1u << 6,
    kFieldButton = 1u << 7,
    kFieldHidden = 1u << 8,
};

enum class EFieldAlign { Left, Centre, Right };

// The advance widths of the characters 0 to 127 in the field font, in
// device units; every field of the form shares one table.
using CCharWidths = std::array<int, 128>;

// What the form does after a field handled a key.
enum class EKeyAction { Nothing, Repaint, MoveCaret, RecallDone, GoTo, GoBackAndDelete };

struct CKeyResult {
    EKeyAction action = EKeyAction::Nothing;
    int field = 0;  // for GoTo and GoBackAndDelete
    bool operator==(const CKeyResult&) const = default;
};

// Everything a definition sets; the text is kept across definitions.
struct CFieldShape {
    CRect frame;
    CRect textRect;
    int maxLength = 0;
    EFieldAlign align = EFieldAlign::Left;
    unsigned flags = 0;
    CFontSpec font;
    int previous = 0;
    int next = 0;
};

class CRoskField {
public:
    void Define(const CFieldShape& shape);
    void SetWidths(const CCharWidths* widths) { m_widths = widths; }

    void SetText(const std::string& text);
    void Enter();
    // True when the field must be redrawn: it dropped a selection or scrolled back.
    bool Leave();
    bool RestorePrevious();
    bool HitTest(int x, int y) const;

    // Shift as it was at the key that typed the character.
    CKeyResult OnChar(int code, bool shift, CHost& host);
    CKeyResult OnKeyDown(EKey key, bool shift, CHost& host);
    void Copy(CHost& host) const;
    bool Cut(CHost& host);
    bool Paste(CHost& host);
    // Takes back the field's last edit (a run of typing is one edit); a
    // second Undo brings it again. Entering or leaving the field, or a new
    // text from the form, forgets it. True when the text changed.
    bool Undo();
    bool CanUndo() const { return m_undo.valid; }

    // The caret from a device x in the text rectangle; may scroll by one.
    void SetCaretFromX(int x);
    // Scrolls so that the caret lies inside the text rectangle.
    void KeepCaretVisible();
    // The caret's x offset from the text rectangle's left edge.
    int CaretOffset() const;
    void SetCaret(int caret) { m_caret = caret; }
    void SetAnchor(int anchor) { m_anchor = anchor; }
    void ClearSelection() { m_anchor = -1; }

    // Draws the field with the pen and brush colors the caller chose.
    void Draw(CCanvas& canvas, ESysColor pen, ESysColor brush) const;

    const std::string& Text() const { return m_text; }
    const std::string& PreviousText() const { return m_previousText; }
    int MaxLength() const { return m_shape.maxLength; }
    EFieldAlign Align() const { return m_shape.align; }
    unsigned Flags() const { return m_shape.flags; }
    bool Is(EFieldFlag flag) const { return (m_shape.flags & flag) != 0; }
    void SetFlag(EFieldFlag flag, bool on);
    const CRect& Frame() const { return m_shape.frame; }
    const CRect& TextRect() const { return m_shape.textRect; }
    const CFontSpec& Font() const { return m_shape.font; }
    int Caret() const { return m_caret; }
    int FirstVisible() const { return m_firstVisible; }
    int Anchor() const { return m_anchor; }
    bool HasSelection() const { return m_anchor != -1 && m_anchor != m_caret; }
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    bool Pressed() const { return m_pressed; }
    void SetPressed(bool pressed) { m_pressed = pressed; }
    int Previous() const { return m_shape.previous; }
    int Next() const { return m_shape.next; }

    int CharWidth(unsigned char c) const;
    // Sum of the widths of the characters [from, to).
    int WidthOf(int from, int to) const;
    int VisibleWidth() const { return WidthOf(m_firstVisible, static_cast<int>(m_text.size())); }

private:
    struct CEditState {
        std::string text;
        int caret = 0;
        int anchor = -1;
        int firstVisible = 0;
        bool valid = false;
    };
    // Keeps the state before an edit for Undo; typing that goes on where
    // the last typed character left the caret adds to the same edit.
    void RememberForUndo(bool typing);
    void ForgetUndo();
    bool CutSelection(CHost& host);
    CKeyResult GoNext() const;
    void RemoveSelection();
    void DrawButton(CCanvas& canvas) const;
    int CentringOffset() const;

    CFieldShape m_shape;
    std::string m_text;
    std::string m_previousText;
    const CCharWidths* m_widths = nullptr;
    int m_caret = 0;
    int m_firstVisible = 0;
    int m_anchor = -1;
    bool m_modified = false;
    bool m_pressed = false;
    CEditState m_undo;
    int m_typingEnd = -1;  // the caret after the last typed character, -1 outside a run
};
