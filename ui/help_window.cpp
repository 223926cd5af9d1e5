/*
 * Shows the user guide in one reusable window, opened at the section for a topic number or for the
 * dialog in which F1 was pressed. Both ways build an anchor name, look for the guide's index page
 * on disk and end in ShowHelp, which makes the window on first use. F1 works in dialogs only after
 * InstallDialogHelpKey has put its filter on the application.
 */
#include "ui/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <cstring>

namespace {
constexpr int kWindowWidth = 820;
constexpr int kWindowHeight = 640;

// HelpAnchorOfDialog tries each key first as a class name and then as a title, so nothing in a row
// says which it is.
struct CDialogSection {
    const char* key;  // widget class, or window title
    const char* anchor;
};
// Class names first: titles of the lists change with what they list.
constexpr CDialogSection kDialogSections[] = {
    {"CShowInfoWidget", "dialog-show-info"},
    {"CMailSettingsWidget", "dialog-mail-settings"},
    {"CExhibitorInfoWidget", "dialog-exhibitor-info"},
    {"CPeopleListWidget", "dialog-people-lists"},
    {"CPersonDlgWidget", "dialog-person"},
    {"CEntryListWidget", "dialog-entry-lists"},
    {"CMailCoverWidget", "dialog-mail-cover"},
    {"CInputDlgWidget", "dialog-input"},
    {"CCheckInWidget", "dialog-check-in"},
    {"CImportDlgWidget", "dialog-import"},
    {"CColumnMapWidget", "dialog-import"},
    {"CRingResultsWidget", "dialog-ring-results"},
    {"Colors", "dialog-colors"},
    {"Breeds", "dialog-breeds"},
    {"Mail Password", "dialog-mail-password"},
};

class CHelpWindow : public QWidget {
public:
    CHelpWindow() {
        setWindowTitle(QStringLiteral("Showrite Help"));
        // Closing only hides the window, and the next Show uses it again.
        setAttribute(Qt::WA_DeleteOnClose, false);
        m_browser = new QTextBrowser(this);
        m_browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_browser);
        resize(kWindowWidth, kWindowHeight);
    }

    void Show(const QString& guideIndex, const QString& anchor) {
        if (guideIndex.isEmpty() || !QFileInfo(guideIndex).isFile()) {
            m_browser->setHtml(
                QStringLiteral("<h1>The user guide is not installed</h1>"
                               "<p>Showrite looked for it in %1. Install the showrite package again, "
                               "or build the guide with <code>cmake --build build --target guide</code>.</p>")
                    .arg(GuideFolders().join(QStringLiteral(", ")).toHtmlEscaped()));
        } else {
            QUrl url = QUrl::fromLocalFile(guideIndex);
            url.setFragment(anchor);
            m_browser->setSource(url);
            // Runs on each call, so asking again for the section already open brings back a reader
            // who has scrolled away.
            if (!anchor.isEmpty()) m_browser->scrollToAnchor(anchor);
        }
        show();
        // Offscreen (the tests) has no stacking of windows to change.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
        activateWindow();
    }

    QTextBrowser* Browser() const { return m_browser; }

    // A folder named in the environment variable replaces the whole list, with no fallback if it
    // holds no guide. Otherwise the installed place comes first and wins over a build folder.
    static QStringList GuideFolders() {
        const QString chosen = qEnvironmentVariable("SHOWRITE_GUIDE");
        if (!chosen.isEmpty()) return {chosen};
        const QDir programs(QCoreApplication::applicationDirPath());
        // Installed: bin/ beside share/. Only a program in a build folder
        // (the tests one below it) takes the guide target's pages there.
        QStringList folders{programs.absoluteFilePath(QStringLiteral("../share/doc/showrite/guide"))};
        // CMakeCache.txt marks the top of a build folder. For a program in build/tests, "." has
        // none but ".." does, which adds build/guide/html.
        for (const QString& build : {QStringLiteral("."), QStringLiteral("..")})
            if (QFileInfo(programs.absoluteFilePath(build + QStringLiteral("/CMakeCache.txt"))).isFile())
                folders << QDir::cleanPath(programs.absoluteFilePath(build + QStringLiteral("/guide/html")));
        return folders;
    }

private:
    QTextBrowser* m_browser;
};

// The QPointer turns null if the window is ever deleted, and ShowHelp then makes a new one.
QPointer<CHelpWindow>& Window() {
    static QPointer<CHelpWindow> window;
    return window;
}

class CDialogHelpKey : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return QObject::eventFilter(watched, event);
        // Qt sends a key press to the native window object before the focused widget. That object
        // is no QWidget, so the key passes on and is handled when it reaches the widget.
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* top = widget ? widget->window() : nullptr;
        auto* dialog = qobject_cast<QDialog*>(top);
        if (!dialog) return QObject::eventFilter(watched, event);
        ShowHelp(FindGuide(), HelpAnchorOfDialog(*dialog));
        return true;
    }
};
}  // namespace

QString HelpAnchorOfTopic(int topic) { return QStringLiteral("topic-%1").arg(topic); }

// All class names are tried before any title, so a CPeopleListWidget titled "Breeds" still gets
// "dialog-people-lists". Names and titles must match the table exactly: a renamed class without a
// new row falls through to the general "dialogs" section.
QString HelpAnchorOfDialog(const QWidget& dialog) {
    for (const CDialogSection& section : kDialogSections)
        if (dialog.inherits(section.key)) return QString::fromLatin1(section.anchor);
    for (const CDialogSection& section : kDialogSections)
        if (dialog.windowTitle() == QLatin1String(section.key)) return QString::fromLatin1(section.anchor);
    return QStringLiteral("dialogs");
}

// Empty when no folder holds an index.html; Show then names the folders searched. The disk is read
// on each call, so a guide added while the program runs is found.
QString FindGuide() {
    for (const QString& folder : CHelpWindow::GuideFolders()) {
        const QString index = QDir(folder).absoluteFilePath(QStringLiteral("index.html"));
        if (QFileInfo(index).isFile()) return QDir::cleanPath(index);
    }
    return QString();
}

void ShowHelp(const QString& guideIndex, const QString& anchor) {
    if (!Window()) Window() = new CHelpWindow;
    Window()->Show(guideIndex, anchor);
}

void ShowHelpTopic(int topic) { ShowHelp(FindGuide(), HelpAnchorOfTopic(topic)); }

// Null until the first ShowHelp.
QTextBrowser* HelpBrowser() { return Window() ? Window()->Browser() : nullptr; }

void InstallDialogHelpKey() {
    // Static because the filter must outlive this call. The application object has to exist by
    // now; a repeated call does not make F1 act twice, as Qt keeps a filter only once per object.
    static CDialogHelpKey filter;
    qApp->installEventFilter(&filter);
}
