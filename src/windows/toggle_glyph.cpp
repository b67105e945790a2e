/*
 * Fills both states of one icon, the first glyph for Off and the second for On, so a checkable
 * button swaps pictures itself.
 */
#include "windows/toggle_glyph.h"

#include "platform/glyphs.h"

#include <utility>

QIcon GibSchalterglyphe(const QString &hoch, const QString &runter)
{
    QIcon icon;
    for (const auto &[name, stand] : {std::pair{hoch, QIcon::Off}, std::pair{runter, QIcon::On}}) {
        const QIcon bild = GibGlyphe(name);
        for (const int seite : {16, 32})
            icon.addPixmap(bild.pixmap(QSize(seite, seite)), QIcon::Normal, stand);
    }
    return icon;
}
