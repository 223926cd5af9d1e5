#pragma once
// The single main window: the menu bar, the form area and the status bar
// with its message pane and the CAP, NUM and SCRL indicators.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QScrollArea;
class CFormWidget;
class CQtHost;
struct CMenu;
struct CMenuEntry;

class CMainWindowQt : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainWindowQt(QWidget* parent = nullptr);
    ~CMainWindowQt() override;

    CFormWidget& Form() { return *m_form; }
    // The form's own size at its scale: a smaller window scrolls it.
    void SetFormSize(const QSize& size);
    QScrollArea& FormArea();
    CQtHost& Host() { return *m_host; }

    // A command on a menu. `text` is the menu text as the program names it:
    // "&" before the shortcut letter, the accelerator after a tab
    // ("&Open...\tCtrl+O"). Menus stand in the program's order whatever
    // order they are made in.
    QAction* AddCommand(const std::string& menu, const std::string& text, std::function<void()> run);
    // The same on a given menu, such as a submenu.
    QAction* AddCommandTo(QMenu* menu, const std::string& text, std::function<void()> run);
    // The command of that menu text, with or without its accelerator part.
    QAction* FindCommand(const std::string& text) const;
    QMenu* Menu(const std::string& title);
    // A submenu at the end of a menu, made on first use.
    QMenu* SubMenu(const std::string& menu, const std::string& title);

    // The menu bar from the program's menu tree. run is called with an item
    // when its command triggers; made is told of each item and the action
    // made for it (nullptr for the place of the recent files), with the
    // menu it stands on, so that check marks and the like can be added.
    using CMenuRun = std::function<void(const CMenuEntry& item)>;
    using CMenuMade = std::function<void(const CMenuEntry& item, QAction* action, QMenu* menu)>;
    // The tree outlives the window: the actions run its items.
    void AddMenuTree(const std::vector<CMenu>& tree, const CMenuRun& run, const CMenuMade& made);
    // One menu of such a tree.
    void AddMenu(const CMenu& menu, const CMenuRun& run, const CMenuMade& made);

    // Asked each time the window becomes the active window again, once the
    // activation is over (so that it may show a message box).
    void SetActivationHandler(std::function<void()> handler) { m_onActivate = std::move(handler); }
    // Asked before the window closes; false keeps it open.
    void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    void SetStatusText(const QString& text);
    QString StatusText() const;
    // The indicator panes' texts, "CAP", "NUM", "SCRL" or empty.
    QString IndicatorText(int pane) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateLockIndicators();
    void AddMenuItems(QMenu* menu, const std::vector<CMenuEntry>& items, const CMenuRun& run, const CMenuMade& made);

    QScrollArea* m_scroll;
    CFormWidget* m_form;
    QLabel* m_message;
    QLabel* m_indicators[3];
    std::unique_ptr<CQtHost> m_host;
    std::function<void()> m_onActivate;
    std::function<bool()> m_closeQuery;
};
