/*
 * Gives four command buttons their glyph icons at one common size by walking a list of button and
 * glyph name pairs.
 */
#include "windows/info_table_buttons.h"

#include "platform/glyphs.h"

#include <QToolButton>

#include <utility>

void SetzeTabellenknopfglyphen(QToolButton *drucken, QToolButton *kopieren, QToolButton *excel,
                               QToolButton *word)
{
    const std::pair<QToolButton *, const char *> glyphen[] = {
        {drucken, "printer"}, {kopieren, "clipboard_table"}, {excel, "spreadsheet_table"}, {word, "text_document"}};
    for (const auto &[knopf, glyphe] : glyphen) {
        // Null stands for a button the caller lacks.
        if (!knopf)
            continue;
        knopf->setIcon(GibGlyphe(QLatin1String(glyphe)));
        knopf->setIconSize(QSize(24, 24));
    }
}
