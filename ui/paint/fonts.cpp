#include "ui/paint/fonts.h"

#include <QDir>
#include <QFontDatabase>

bool RegisterEmbeddedFonts() {
    static bool registered = false;
    if (registered) return true;
    bool ok = true;
    const QStringList files = QDir(":/fonts").entryList(QDir::Files);
    for (const QString& file : files) ok = QFontDatabase::addApplicationFont(":/fonts/" + file) >= 0 && ok;
    registered = ok && !files.isEmpty();
    return registered;
}
