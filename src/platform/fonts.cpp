/*
 * Hands a fixed list of font files to Qt on the first call and raises a counter by which stored
 * text measurements can be told apart.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QString>

namespace {
int g_generation = 0;
}

int ApplicationFontsGeneration()
{
    return g_generation;
}

void LoadApplicationFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    ++g_generation;
    // Debian's fonts-wine keeps these outside the folders fontconfig scans.
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    // A file that fails to load does not stop the others, and the generation has already risen
    // regardless.
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf", "symbol.ttf", "ms_sans_serif.ttf"})
        QFontDatabase::addApplicationFont(folder + QLatin1String(file));
}
