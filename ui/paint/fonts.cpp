#include "ui/paint/fonts.h"

#include <QDir>
#include <QFontDatabase>

// The font resource lives in a static library: nothing would pull its
// object file into the program without this explicit start.
static void InitFontResource() { Q_INIT_RESOURCE(fonts); }

bool RegisterEmbeddedFonts() {
    static bool registered = false;
    if (registered) return true;
    InitFontResource();
    bool ok = true;
    const QStringList files = QDir(":/fonts").entryList(QDir::Files);
    for (const QString& file : files) ok = QFontDatabase::addApplicationFont(":/fonts/" + file) >= 0 && ok;
    registered = ok && !files.isEmpty();
    return registered;
}
