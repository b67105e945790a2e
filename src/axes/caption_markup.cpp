/*
 * Cuts a marked-up caption into a fixed row of runs: a slot is split at its first opening tag into
 * the text before it, the tagged text and the rest, and the search then goes on in the rest.
 */
#include "axes/caption_markup.h"

namespace {

struct TTag
{
    QString Auf;
    QString Zu;
    int Ebene;
};

const std::array<TTag, 4> &Tags()
{
    static const std::array<TTag, 4> tags = {{
        {QStringLiteral("<h>"), QStringLiteral("</h>"), 1},
        {QStringLiteral("<t>"), QStringLiteral("</t>"), -1},
        {QStringLiteral("<hh>"), QStringLiteral("</hh>"), 2},
        {QStringLiteral("<ht>"), QStringLiteral("</ht>"), 3},
    }};
    return tags;
}

} // namespace

TTextLaeufe ZerlegeHochTiefText(const QString &text)
{
    TTextLaeufe laeufe;
    laeufe[0].Text = text;
    int ueberspringen = -1;
    // Slot i (0-based) can only be split while slot i + 1 exists.
    for (int i = 0; i + 1 < MaxTextLaeufe; ++i) {
        if (i == ueberspringen)
            continue;
        TTextLauf &lauf = laeufe[i];
        const TTag *erster = nullptr;
        qsizetype stelle = -1;
        // The tag that opens earliest in the text wins, whatever its place in the table.
        for (const TTag &tag : Tags()) {
            const qsizetype p = lauf.Text.indexOf(tag.Auf);
            if (p >= 0 && (stelle < 0 || p < stelle)) {
                stelle = p;
                erster = &tag;
            }
        }
        if (!erster)
            continue;
        TTextLauf &innen = laeufe[i + 1];
        innen.Text = lauf.Text.mid(stelle + erster->Auf.size());
        innen.Ebene = erster->Ebene;
        lauf.Text.truncate(stelle);
        // Without a slot after the tagged text, the closing tag and the rest stay literal.
        if (i + 2 >= MaxTextLaeufe)
            continue;
        const qsizetype ende = innen.Text.indexOf(erster->Zu);
        // An unclosed run is not skipped, so the next pass still splits it at an opening tag
        // inside it.
        if (ende < 0)
            continue;
        TTextLauf &danach = laeufe[i + 2];
        danach.Text = innen.Text.mid(ende + erster->Zu.size());
        danach.Ebene = 0;
        innen.Text.truncate(ende);
        // A closed run is not searched again, so tags nested in it stay literal. After slots 0 and
        // 1 the search continues in slot 2.
        ueberspringen = i + 1;
    }
    return laeufe;
}
