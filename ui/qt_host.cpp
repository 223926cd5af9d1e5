/*
 * Carries out the program's requests to the clerk and the desktop with Qt, from message boxes and
 * file dialogs to the clipboard, the caret and the keys. Text passes to and from Qt as Latin-1,
 * while file names go through QFile's own encoding in both directions. The message box, the file
 * dialogs and RunDialog keep one order: run the modal window, get it out of the way, then hand the
 * keyboard back. Caret, mouse capture and cursor belong to the form widget, not to the main
 * window.
 */
#include "ui/qt_host.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTreeView>

#include "ui/dialogs/dialog_widgets.h"
#include "ui/form_widget.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/paint/qt_canvas.h"

namespace {
// With no default case the compiler can point out an enumerator added later; the return after the
// switch still gives a value outside the enum an OK button.
QMessageBox::StandardButtons ButtonsOf(EButtons buttons) {
    switch (buttons) {
        case EButtons::Ok: return QMessageBox::Ok;
        case EButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case EButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case EButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(EIcon icon) {
    switch (icon) {
        case EIcon::None: return QMessageBox::NoIcon;
        case EIcon::Stop: return QMessageBox::Critical;
        case EIcon::Question: return QMessageBox::Question;
        case EIcon::Exclamation: return QMessageBox::Warning;
        case EIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// A box closed without a button gives the answer its Escape key would.
EAnswer AnswerOf(int button, EButtons buttons) {
    switch (button) {
        case QMessageBox::Ok: return EAnswer::Ok;
        case QMessageBox::Cancel: return EAnswer::Cancel;
        case QMessageBox::Yes: return EAnswer::Yes;
        case QMessageBox::No: return EAnswer::No;
        default: break;
    }
    switch (buttons) {
        // A box with only an OK button has no Cancel to give, so closing it counts as Ok.
        case EButtons::Ok: return EAnswer::Ok;
        case EButtons::YesNo: return EAnswer::No;
        default: return EAnswer::Cancel;
    }
}

// A dialog nobody can show is closed as Esc would, so that its state is
// the cancelled one.
void CancelUnshownDialog(CDialog& dialog) {
    EDialogResult result = EDialogResult::Cancel;
    // The result is not passed on; the caller returns Cancel itself.
    dialog.ApplyAnswer(CDialogAnswer::Cancel(), result);
}

std::string PathOf(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Without a window manager nobody gives the keyboard back when a modal
// window closes: the window it stood over asks for it again, so that the
// clerk's next key reaches the form or the dialog underneath.
void GiveKeyboardBack(QWidget* owner) {
    if (!owner || !owner->isVisible()) return;
    QWidget* modal = QApplication::activeModalWidget();
    // When some other modal window is open, activating the owner would pull the keyboard away from
    // it, so nothing is done.
    if (modal && modal != owner->window()) return;
    owner->window()->activateWindow();
}

// The window a modal one stands over: the open dialog, else the main window.
QWidget* ModalOwner(QWidget& window) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : &window;
}

constexpr int kFileDialogWidth = 960;
constexpr int kFileDialogHeight = 600;

QString NameOf(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}
}  // namespace

EAnswer CQtHost::MessageBox(const std::string& text, EButtons buttons, EIcon icon) {
    QWidget* owner = ModalOwner(m_window);
    EAnswer answer = EAnswer::Cancel;
    {
        // The block destroys the box before GiveKeyboardBack runs, which would do nothing if it
        // still found the box as the active modal window.
        QMessageBox box(IconOf(icon), "Showrite", FromLatin1(text), ButtonsOf(buttons), owner);
        answer = AnswerOf(box.exec(), buttons);
    }
    GiveKeyboardBack(owner);
    return answer;
}

void CQtHost::SetStatusText(const std::string& text) { m_window.SetStatusText(FromLatin1(text)); }

void CQtHost::SetCheck(const std::string& command, bool checked) {
    if (QAction* action = m_window.FindCommand(command)) {
        // Only a checkable action can show a check, so this comes first. A command the window does
        // not have is passed over.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

bool CQtHost::IsShiftDown() const {
    // The held flag stands in for the key when a menu item asks for it. Otherwise the window
    // system is asked for the keys as they are now, not as they were at the last event Qt handled.
    return m_heldShift || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool CQtHost::IsCtrlDown() const {
    return m_heldCtrl || QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void CQtHost::CreateCaret(int width, int height) { m_window.Form().CreateCaret(width, height); }
void CQtHost::ShowCaret(int x, int y) { m_window.Form().ShowCaret(x, y); }
void CQtHost::HideCaret() { m_window.Form().HideCaret(); }

void CQtHost::CaptureMouse(bool capture) {
    CFormWidget& form = m_window.Form();
    // Qt lets only a visible widget grab the mouse, so a request for a hidden form does nothing.
    // The release checks who holds the grab, so that another widget's is left alone.
    if (capture && form.isVisible())
        form.grabMouse();
    else if (!capture && QWidget::mouseGrabber() == &form)
        form.releaseMouse();
}

void CQtHost::SetCursor(ECursor cursor) {
    m_window.Form().setCursor(cursor == ECursor::IBeam ? Qt::IBeamCursor : Qt::ArrowCursor);
}

std::string CQtHost::ClipboardText() { return ToLatin1(QGuiApplication::clipboard()->text()); }

void CQtHost::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(FromLatin1(text)); }

bool CQtHost::HasClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

int CQtHost::PopupMenu(int x, int y, const std::vector<CMenuItem>& items) {
    QMenu menu(&m_window);
    // Separators are kept in this list too, so that a position in it is the position in `items`:
    // with "Cut", an empty text and "Paste", choosing "Paste" returns 2. Closing the menu without
    // a choice returns -1.
    std::vector<QAction*> actions;
    for (const CMenuItem& item : items) {
        if (item.text.empty()) {
            actions.push_back(menu.addSeparator());
            continue;
        }
        QAction* action = menu.addAction(FromLatin1(item.text));
        action->setEnabled(item.enabled);
        actions.push_back(action);
    }
    // The position comes in the form's coordinates, while QMenu wants the screen's.
    QAction* chosen = menu.exec(m_window.Form().mapToGlobal(QPoint(x, y)));
    for (size_t i = 0; i < actions.size(); ++i)
        if (chosen && actions[i] == chosen) return static_cast<int>(i);
    return -1;
}

void CQtHost::OpenHelpTopic(int topic) { ShowHelpTopic(topic); }

namespace {
// Qt's own file dialog opens too small for a name, a size, a type and a
// date side by side: it gets room, and its columns fit what they show.
void SizeFileDialog(QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    QSize size(kFileDialogWidth, kFileDialogHeight);
    // Width and height are each held to nine tenths of the free screen: with 1000 by 800
    // available, the limit is 900 by 720 and the dialog becomes 900 by 600.
    if (const QScreen* screen = dialog.screen()) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
    if (auto* view = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = view->header();
        // The last column must not stretch as well, or it would share the spare room that is meant
        // for the first column; the others take the width of their contents.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}
}  // namespace

std::string CQtHost::ChooseOpenFile(const std::string& filter) {
    QFileDialog dialog(&m_window, QString(), QString(), FromLatin1(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    SizeFileDialog(dialog);
    // Both conditions must hold for a path to be returned; callers get an empty string for a
    // cancelled dialog.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Hidden before the keyboard goes back, but not yet destroyed, since the chosen name is still
    // read from the dialog below.
    dialog.hide();
    GiveKeyboardBack(&m_window);
    return chosen ? PathOf(dialog.selectedFiles().constFirst()) : std::string();
}

std::string CQtHost::ChooseSaveFile(const std::string& filter, const std::string& suggested) {
    QFileDialog dialog(&m_window, QString(), NameOf(suggested), FromLatin1(filter));
    // Unlike ExistingFile, this mode accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    SizeFileDialog(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    dialog.hide();
    GiveKeyboardBack(&m_window);
    return chosen ? PathOf(dialog.selectedFiles().constFirst()) : std::string();
}

std::string CQtHost::ChooseFolder(const std::string& title, const std::string& start) {
    const QString folder = QFileDialog::getExistingDirectory(&m_window, FromLatin1(title), NameOf(start));
    GiveKeyboardBack(&m_window);
    // Qt gives a null string when the clerk cancels, which PathOf turns into an empty path.
    return PathOf(folder);
}

// A dialog opened from another dialog stands over it. The widget tells the
// dialog object every click and key; how it closed is the object's to say.
EDialogResult CQtHost::RunDialog(CDialog& dialog) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = &m_window;
    std::unique_ptr<QDialog> widget = MakeDialogWidget(dialog, parent);
    // No widget for this dialog means nobody can answer it: the dialog object is put in its
    // cancelled state, so that it agrees with the Cancel returned.
    if (!widget) {
        CancelUnshownDialog(dialog);
        return EDialogResult::Cancel;
    }
    widget->exec();
    // Read before the reset, which destroys the widget. The reset in turn comes before
    // GiveKeyboardBack, so that the parent, perhaps itself a dialog, is the front window again.
    const bool accepted = widget->result() == QDialog::Accepted;
    widget.reset();
    GiveKeyboardBack(parent);
    return accepted ? EDialogResult::Ok : EDialogResult::Cancel;
}
