#pragma once
#include <QMainWindow>

class CMainWindowQt : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainWindowQt(QWidget* parent = nullptr);
};
