#include "ui/main_window.h"

CMainWindowQt::CMainWindowQt(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Showrite"); }
