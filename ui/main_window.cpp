/*
 * Assembles the main window and routes application events to it. The constructor builds the
 * scrolled form, the status bar and the host, then installs an application-wide event filter that
 * keeps the lock indicators current. Commands go through Menu and AddCommandTo, which keeps the
 * full menu text in the action's data so that FindCommand can look it up later. The activation
 * handler and the close query are optional callbacks, run from event and closeEvent.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <iterator>

#include "ui/form_widget.h"
#include "ui/lock_keys.h"
#include "ui/paint/qt_canvas.h"
#include "ui/qt_host.h"

namespace {
// The menus in the order the menu bar shows them; a menu named nowhere
// here goes before "&Help".
constexpr const char* kMenuOrder[] = {"&File", "&Edit", "For&m", "F&ees", "E&ntries", "&Reports", "&Settings", "&Help"};

// Ampersands are dropped on both sides, so "For&m" and "Form" both rank 2 and the place of the
// shortcut letter does not affect the order.
int MenuRank(const QString& title) {
    QString plain = QString(title).remove('&');
    for (int i = 0; i < static_cast<int>(std::size(kMenuOrder)); ++i)
        if (QString::fromLatin1(kMenuOrder[i]).remove('&') == plain) return i;
    return static_cast<int>(std::size(kMenuOrder)) - 1;
}

QString WithoutAccelerator(const QString& text) { return text.section('\t', 0, 0); }

// Indexed by pane, in the order of the on array in UpdateLockIndicators; the two must change
// together.
constexpr const char* kIndicatorNames[] = {"CAP", "NUM", "SCRL"};
}  // namespace

CMainWindowQt::CMainWindowQt(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Showrite");
    // A window smaller than the form (a small screen, a large scale)
    // scrolls it rather than cut it off; the keys stay with the form, and
    // the caret's field is scrolled into view.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The form grows with the viewport but not below the minimum set by SetFormSize; in a smaller
    // window the scroll bars appear.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_form = new CFormWidget;
    m_scroll->setWidget(m_form);
    setCentralWidget(m_scroll);
    connect(m_form, &CFormWidget::CaretMoved, this,
            [this](const QRect& caret) { m_scroll->ensureVisible(caret.center().x(), caret.center().y(), 40, 40); });
    m_form->setFocus();

    m_message = new QLabel(this);
    statusBar()->addWidget(m_message, 1);
    for (int pane = 0; pane < 3; ++pane) {
        m_indicators[pane] = new QLabel(this);
        m_indicators[pane]->setAlignment(Qt::AlignCenter);
        // Measured from the name, not from the label's text, so a pane keeps its room while its
        // lock is off and the text is empty.
        m_indicators[pane]->setMinimumWidth(m_indicators[pane]->fontMetrics().horizontalAdvance(kIndicatorNames[pane]) +
                                            8);
        statusBar()->addPermanentWidget(m_indicators[pane]);
    }
    m_host = std::make_unique<CQtHost>(*this);

    // No function is given, since the check state itself shows or hides the bar. AddMenuItems
    // later finds this same action by its text and moves it.
    QAction* statusBarCommand = AddCommand("&Settings", "Status &Bar", nullptr);
    statusBarCommand->setCheckable(true);
    statusBarCommand->setChecked(true);
    connect(statusBarCommand, &QAction::toggled, statusBar(), &QWidget::setVisible);

    // Installed once the labels exist, because eventFilter writes to them through
    // UpdateLockIndicators.
    qApp->installEventFilter(this);
    UpdateLockIndicators();
    resize(sizeHint());
}

// The form's client may go before the window does: closing the window
// moves the keyboard away from the form, which must not reach it then.
CMainWindowQt::~CMainWindowQt() {
    m_form->SetClient(nullptr);
    qApp->removeEventFilter(this);
}

// Titles match with their ampersand. A new menu goes before the first one of higher rank: with
// only "&Settings" (6) on the bar, "F&ees" (3) is inserted before it. With none higher, before
// stays null and the menu goes at the end.
QMenu* CMainWindowQt::Menu(const std::string& title) {
    const QString name = FromLatin1(title);
    const int rank = MenuRank(name);
    QAction* before = nullptr;
    for (QAction* action : menuBar()->actions()) {
        if (action->text() == name) return action->menu();
        if (!before && MenuRank(action->text()) > rank) before = action;
    }
    auto* menu = new QMenu(name, this);
    menuBar()->insertMenu(before, menu);
    return menu;
}

// Only actions that carry a menu can match, so a plain command with the same text does not stand
// in for the submenu.
QMenu* CMainWindowQt::SubMenu(const std::string& menu, const std::string& title) {
    QMenu* parent = Menu(menu);
    const QString name = FromLatin1(title);
    for (QAction* action : parent->actions())
        if (action->menu() && action->text() == name) return action->menu();
    return parent->addMenu(name);
}

QAction* CMainWindowQt::AddCommand(const std::string& menu, const std::string& text, std::function<void()> run) {
    return AddCommandTo(Menu(menu), text, std::move(run));
}

QAction* CMainWindowQt::AddCommandTo(QMenu* menu, const std::string& text, std::function<void()> run) {
    const QString full = FromLatin1(text);
    QAction* action = menu->addAction(full);
    // FindCommand compares this copy, not the visible text, so a command is still found after its
    // caption changes.
    action->setData(full);
    const QString accelerator = full.section('\t', 1);
    if (!accelerator.isEmpty()) action->setShortcut(QKeySequence::fromString(accelerator, QKeySequence::PortableText));
    if (run) connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

// Searches each top menu breadth first, queueing submenus as they turn up, and returns the first
// match. "&Open..." finds "&Open...\tCtrl+O", but the ampersand must be given.
QAction* CMainWindowQt::FindCommand(const std::string& text) const {
    const QString wanted = WithoutAccelerator(FromLatin1(text));
    for (QAction* top : menuBar()->actions()) {
        if (!top->menu()) continue;
        QList<QMenu*> menus{top->menu()};
        while (!menus.isEmpty()) {
            QMenu* menu = menus.takeFirst();
            for (QAction* action : menu->actions()) {
                if (action->menu()) menus.append(action->menu());
                if (WithoutAccelerator(action->data().toString()) == wanted) return action;
            }
        }
    }
    return nullptr;
}

void CMainWindowQt::SetFormSize(const QSize& size) { m_form->setMinimumSize(size); }

QScrollArea& CMainWindowQt::FormArea() { return *m_scroll; }

void CMainWindowQt::SetStatusText(const QString& text) { m_message->setText(text); }

QString CMainWindowQt::StatusText() const { return m_message->text(); }

// An empty result means either a lock that is off or a pane outside 0 to 2.
QString CMainWindowQt::IndicatorText(int pane) const {
    return pane >= 0 && pane < 3 ? m_indicators[pane]->text() : QString();
}

// The handler may ask a question; it runs once the activation is over.
bool CMainWindowQt::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && m_onActivate)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the window may have lost the activation, or the handler
                // may have been cleared, before the queued call runs.
                if (m_onActivate && isActiveWindow()) m_onActivate();
            },
            Qt::QueuedConnection);
    return QMainWindow::event(event);
}

// Without a query the window simply closes; an ignored event leaves it open.
void CMainWindowQt::closeEvent(QCloseEvent* event) {
    if (m_closeQuery && !m_closeQuery()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The lock keys change only with a key or while another window has the
// keyboard, so a key or an activation is the time to look again.
bool CMainWindowQt::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationActivate) UpdateLockIndicators();
    if (type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) UpdateLockIndicators();
    }
    // The event is passed on, so watching the keys here takes none away from the form or a dialog.
    return QMainWindow::eventFilter(watched, event);
}

// The known flag is not read: a state left at its defaults gives three empty panes.
void CMainWindowQt::UpdateLockIndicators() {
    const CLockKeys keys = LockKeyState();
    const bool on[3] = {keys.caps, keys.num, keys.scroll};
    for (int pane = 0; pane < 3; ++pane) m_indicators[pane]->setText(on[pane] ? kIndicatorNames[pane] : "");
}
