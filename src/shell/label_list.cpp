/*
 * Turns the text of a label list into records, line by line, and collects a message for each
 * unreadable line instead of stopping. LiesLabelListe keeps the current section and stamps it on
 * the items below, so line order matters. An item's conditions go through LiesBedingung; the rest
 * goes to LiesEintrag, which passes values to LiesWert and their pieces to LiesStueck. These
 * readers signal failure by an empty or false result plus a text in `fehler`, and the half-filled
 * record is then dropped. Entry numbers and control names are stored as written, not looked up.
 */
#include "shell/label_list.h"

#include <QRegularExpression>

#include <optional>
#include <utility>

namespace {

// Splits `s` at every occurrence of `trenner` that is not inside a double-quoted literal.
QStringList TeileAusserhalbVonTexten(const QString &s, const QString &trenner)
{
    // The pieces keep their quotes and backslashes, because LiesStueck still has to tell a literal
    // from a number. Splitting 12 + "a + b" at " + " gives two pieces, 12 and "a + b". An empty
    // input gives one empty piece, so the result is never an empty list.
    QStringList teile;
    QString aktuell;
    bool imText = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Copies an escaped character together with its backslash, so that \" does not end the
        // literal.
        if (imText && c == QLatin1Char('\\') && i + 1 < s.size()) {
            aktuell += c;
            aktuell += s.at(++i);
            continue;
        }
        if (c == QLatin1Char('"'))
            imText = !imText;
        if (!imText && s.mid(i, trenner.size()) == trenner) {
            teile << aktuell;
            aktuell.clear();
            // One less than the separator's length, because the loop itself steps on by one.
            i += trenner.size() - 1;
            continue;
        }
        aktuell += c;
    }
    teile << aktuell;
    return teile;
}

// A whole number: an optional "-" and the digits 0-9 (as the pattern ^-?\d+$ takes them, a last
// line break allowed). Checked by hand: the lists hold thousands of values, and the pattern was
// a part of the start.
bool IstZahl(const QString &s)
{
    qsizetype ende = s.size();
    if (ende > 0 && s[ende - 1] == QLatin1Char('\n'))
        --ende;
    qsizetype i = ende > 0 && s[0] == QLatin1Char('-') ? 1 : 0;
    // An empty text or a lone "-" has no digit left and is no number.
    if (i >= ende)
        return false;
    for (; i < ende; ++i)
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
            return false;
    return true;
}

// Tries the forms in turn: whole number, quoted literal, LF or CR, then a piece in braces. The
// quotes decide between the first two: 12 is an entry number, "12" is literal text. Every failing
// path fills `fehler`.
std::optional<TLabelStueck> LiesStueck(const QString &roh, QString &fehler)
{
    const QString s = roh.trimmed();
    TLabelStueck stueck;
    if (IstZahl(s)) {
        stueck.art = TLabelStueck::Eintrag;
        stueck.zahl = s.toInt();
        return stueck;
    }
    // The length check keeps a single quote mark, which is both first and last character, from
    // passing as an empty literal.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"'))) {
        stueck.art = TLabelStueck::Text;
        const QString innen = s.mid(1, s.size() - 2);
        for (int i = 0; i < innen.size(); ++i) {
            // Drops the backslash and takes the next character as it stands, so a\"b becomes a"b.
            // A backslash at the very end has nothing to escape and is kept.
            if (innen.at(i) == QLatin1Char('\\') && i + 1 < innen.size())
                ++i;
            stueck.text += innen.at(i);
        }
        return stueck;
    }
    if (s == QLatin1String("LF") || s == QLatin1String("CR")) {
        // A line break written as LF + CR is one "\n" in Qt texts: CR adds nothing.
        stueck.art = TLabelStueck::Text;
        stueck.text = s == QLatin1String("LF") ? QStringLiteral("\n") : QString();
        return stueck;
    }
    if (s.startsWith(QLatin1Char('{')) && s.endsWith(QLatin1Char('}'))) {
        // The first word selects the kind and the word count is checked for each kind; "{}" gives
        // no words, so `art` is empty and no branch matches.
        const QStringList w = s.mid(1, s.size() - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString art = w.value(0);
        // Shared by the kinds that take exactly one reference. It fills the outer `stueck` and
        // returns a copy; with any other word count the result stays empty and the piece is
        // reported as unknown below.
        const auto mitRef = [&](TLabelStueck::Art a) -> std::optional<TLabelStueck> {
            if (w.size() != 2)
                return std::nullopt;
            stueck.art = a;
            stueck.ref = w[1];
            return stueck;
        };
        std::optional<TLabelStueck> ergebnis;
        if (art == QLatin1String("sep") && w.size() == 1) {
            stueck.art = TLabelStueck::Trenner;
            ergebnis = stueck;
        } else if (art == QLatin1String("caption"))
            ergebnis = mitRef(TLabelStueck::Beschriftung);
        else if (art == QLatin1String("hint"))
            ergebnis = mitRef(TLabelStueck::Hinweis);
        else if (art == QLatin1String("panel0"))
            ergebnis = mitRef(TLabelStueck::Panel0);
        else if (art == QLatin1String("formcaption"))
            ergebnis = mitRef(TLabelStueck::Fenstertitel);
        else if (art == QLatin1String("left"))
            ergebnis = mitRef(TLabelStueck::Links);
        else if (art == QLatin1String("width"))
            ergebnis = mitRef(TLabelStueck::Breite);
        else if (art == QLatin1String("state") && w.size() == 2) {
            stueck.art = TLabelStueck::Zustand;
            // The state name goes into `text`, not `ref`, because it names no control.
            stueck.text = w[1];
            ergebnis = stueck;
        } else if (art == QLatin1String("tabnum") && w.size() == 4 && IstZahl(w[2]) && IstZahl(w[3])) {
            // {tabnum TabControl1 10 5} is stored as reference TabControl1, `zahl` 10 and
            // `summand` 5; by the notation, tab index 2 would then yield 25.
            stueck.art = TLabelStueck::Tabnummer;
            stueck.ref = w[1];
            stueck.zahl = w[2].toInt();
            stueck.summand = w[3].toInt();
            ergebnis = stueck;
        } else if (art == QLatin1String("textwidth") && (w.size() == 2 || (w.size() == 3 && IstZahl(w[2])))) {
            stueck.art = TLabelStueck::Textbreite;
            stueck.ref = w[1];
            // Without an entry number, -1 marks that the control's own text is to be measured.
            stueck.zahl = w.size() == 3 ? w[2].toInt() : -1;
            ergebnis = stueck;
        }
        if (!ergebnis)
            fehler = QStringLiteral("unknown value piece ") + s;
        return ergebnis;
    }
    fehler = QStringLiteral("unreadable value piece \"") + s + QLatin1Char('"');
    return std::nullopt;
}

// Splits only at " + " with its blanks, so 12 + LF + 13 gives three pieces, while 12+13 stays one
// piece and is unreadable. An empty value fails as well, since its single empty piece matches no
// form. One bad piece rejects the whole value.
std::optional<TLabelWert> LiesWert(const QString &s, QString &fehler)
{
    TLabelWert wert;
    for (const QString &teil : TeileAusserhalbVonTexten(s.trimmed(), QStringLiteral(" + "))) {
        const std::optional<TLabelStueck> stueck = LiesStueck(teil, fehler);
        if (!stueck)
            return std::nullopt;
        wert << *stueck;
    }
    return wert;
}

// Reads one condition without its "if" and "and". Sprache=1,3 becomes a state that must be one of
// 1 and 3; not checked(Box1) becomes a negated check mark without a comparison.
std::optional<TLabelBedingung> LiesBedingung(QString s, QString &fehler)
{
    TLabelBedingung b;
    s = s.trimmed();
    if (s.startsWith(QLatin1String("not "))) {
        b.nicht = true;
        s = s.mid(4).trimmed();
    }
    // Group 1 is the function and group 2 its control, or group 3 is a bare state name; groups 4
    // and 5 hold the comparison and its values. No blanks are allowed inside, so a second "not"
    // does not match. Being static, the pattern is built once.
    static const QRegularExpression muster(QStringLiteral(
        "^(?:(checked|down|visible|tabcount|tabindex|fontcolor)\\(([\\w.]+)\\)|(\\w+))(?:([=>])(-?\\d+(?:,-?\\d+)*))?$"));
    const QRegularExpressionMatch m = muster.match(s);
    if (!m.hasMatch()) {
        fehler = QStringLiteral("unreadable condition ") + s;
        return std::nullopt;
    }
    const QString funktion = m.captured(1);
    if (funktion.isEmpty()) {
        b.art = TLabelBedingung::Zustand;
        b.name = m.captured(3);
    } else {
        b.name = m.captured(2);
        if (funktion == QLatin1String("checked"))
            b.art = TLabelBedingung::Haken;
        else if (funktion == QLatin1String("down"))
            b.art = TLabelBedingung::Gedrueckt;
        else if (funktion == QLatin1String("visible"))
            b.art = TLabelBedingung::Sichtbar;
        else if (funktion == QLatin1String("tabcount"))
            b.art = TLabelBedingung::Tabanzahl;
        else if (funktion == QLatin1String("tabindex"))
            b.art = TLabelBedingung::Tabindex;
        else
            b.art = TLabelBedingung::Schriftfarbe;
    }
    // Without an operator `vergleich` keeps its default Gesetzt, which tests only whether the
    // state or control property is set.
    if (!m.captured(4).isEmpty()) {
        b.vergleich = m.captured(4) == QLatin1String(">") ? TLabelBedingung::Groesser : TLabelBedingung::EinerVon;
        for (const QString &w : m.captured(5).split(QLatin1Char(',')))
            b.werte << w.toLongLong();
        // "Greater than" compares with one bound, so x>1,2 is rejected while x=1,2 is a list of
        // alternatives.
        if (b.vergleich == TLabelBedingung::Groesser && b.werte.size() != 1) {
            fehler = QStringLiteral("'>' takes one value: ") + s;
            return std::nullopt;
        }
    }
    // A tab count, tab index or font colour is a number and not a yes or no, so these three must
    // come with a comparison.
    const bool braucht = b.art == TLabelBedingung::Tabanzahl || b.art == TLabelBedingung::Tabindex
                         || b.art == TLabelBedingung::Schriftfarbe;
    if (braucht && b.vergleich == TLabelBedingung::Gesetzt) {
        fehler = QStringLiteral("condition needs a value: ") + s;
        return std::nullopt;
    }
    return b;
}

// Links a property word of the notation to the setting it writes and says how the word is to be
// parsed.
struct TEigenschaftsName
{
    const char *name;
    TLabelEigenschaft eigenschaft;
    // The word is followed by a number, as in "tab 2".
    bool mitIndex;
    bool zahlwert;  // the value is a whole number (sum of its pieces)
};

// Text and Titel are absent because they have no property word; LiesEintrag chooses them when none
// of these words is found.
constexpr TEigenschaftsName kEigenschaften[] = {
    {"hint", TLabelEigenschaft::Hinweis, false, false},
    {"tabs", TLabelEigenschaft::Tabs, false, false},
    {"tab", TLabelEigenschaft::Tab, true, false},
    {"items", TLabelEigenschaft::Items, false, false},
    {"item", TLabelEigenschaft::Item, true, false},
    {"panel", TLabelEigenschaft::Panel, true, false},
    {"lines", TLabelEigenschaft::Zeilen, false, false},
    {"index", TLabelEigenschaft::Index, false, true},
    {"visible", TLabelEigenschaft::Sichtbar, false, true},
    {"left", TLabelEigenschaft::Links, false, true},
    {"width", TLabelEigenschaft::Breite, false, true},
    {"image", TLabelEigenschaft::Bild, false, true},
    {"cursor", TLabelEigenschaft::Cursor, false, true},
    {"field", TLabelEigenschaft::Feld, false, false},
};

// Reads "TARGETS [PROPERTY [INDEX]] = VALUES" into `z`.
bool LiesEintrag(const QString &s, TLabelZeile &z, QString &fehler)
{
    // The first " = " separates the sides, so a literal on the right may contain another one.
    const int gleich = s.indexOf(QLatin1String(" = "));
    if (gleich < 0) {
        fehler = QStringLiteral("missing ' = '");
        return false;
    }
    const QString links = s.left(gleich).trimmed();
    const QString rechts = s.mid(gleich + 3).trimmed();

    // The property stands after the last target name.
    QStringList worte = links.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const TEigenschaftsName *eigenschaft = nullptr;
    // At least one word must remain as target, so a control that happens to be called "hint" can
    // still be named alone.
    if (worte.size() >= 2) {
        for (const TEigenschaftsName &e : kEigenschaften) {
            const QString name = QLatin1String(e.name);
            // For "PageControl1 tab 2" the last word is the index and the one before it the
            // property; both are removed and PageControl1 remains.
            if (e.mitIndex && worte.size() >= 3 && worte[worte.size() - 2] == name && IstZahl(worte.last())) {
                eigenschaft = &e;
                z.index = worte.last().toInt();
                worte.removeLast();
                worte.removeLast();
                break;
            }
            if (!e.mitIndex && worte.last() == name) {
                eigenschaft = &e;
                worte.removeLast();
                break;
            }
        }
    }
    // Joining the words again and splitting at commas accepts "A,B" and "A, B" alike.
    const QStringList ziele = worte.join(QLatin1Char(' ')).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &ziel : ziele) {
        const QString name = ziel.trimmed();
        // A blank inside a name means that a word was left over, so a misspelt property such as
        // "Label1 hnt" is reported here instead of becoming part of a name.
        if (name.isEmpty() || name.contains(QLatin1Char(' '))) {
            fehler = QStringLiteral("unreadable target list ") + links;
            return false;
        }
        z.ziele << name;
    }
    if (z.ziele.isEmpty()) {
        fehler = QStringLiteral("no target");
        return false;
    }
    z.eigenschaft = eigenschaft ? eigenschaft->eigenschaft : TLabelEigenschaft::Text;
    // "caption" alone means the window's title; its target list is emptied, since no control is
    // meant.
    if (z.ziele == QStringList{QStringLiteral("caption")} && !eigenschaft) {
        z.eigenschaft = TLabelEigenschaft::Titel;
        z.ziele.clear();
    } else if (z.ziele == QStringList{QStringLiteral("self")}) {
        // The window itself has no other setting in this notation, and like the title it is stored
        // with no targets.
        if (z.eigenschaft != TLabelEigenschaft::Breite) {
            fehler = QStringLiteral("'self' only takes 'width'");
            return false;
        }
        z.ziele.clear();
    }

    // These properties take several values for one control, whereas the others take one value, or
    // one run, for all their targets.
    const bool liste = z.eigenschaft == TLabelEigenschaft::Tabs || z.eigenschaft == TLabelEigenschaft::Items
                       || z.eigenschaft == TLabelEigenschaft::Zeilen;
    if (liste && z.ziele.size() != 1) {
        fehler = QStringLiteral("a list item names one control");
        return false;
    }

    // The pattern covers the whole right side, so a quoted "1..3" remains literal text.
    static const QRegularExpression lauf(QStringLiteral("^(\\d+)\\.\\.(\\d+)$"));
    const QRegularExpressionMatch m = lauf.match(rechts);
    if (m.hasMatch()) {
        const int von = m.captured(1).toInt();
        const int bis = m.captured(2).toInt();
        // The run must supply one entry for each target: "A, B, C = 12..14" gives A entry 12, B 13
        // and C 14.
        if (liste || bis - von + 1 != z.ziele.size()) {
            fehler = QStringLiteral("the run %1..%2 does not match %3 targets").arg(von).arg(bis).arg(z.ziele.size());
            return false;
        }
        for (int n = von; n <= bis; ++n)
            z.werte << TLabelWert{TLabelStueck{TLabelStueck::Eintrag, n, 0, {}, {}}};
        return true;
    }
    // Only a list is split at commas; otherwise the right side is read whole as one value.
    const QStringList teile = liste ? TeileAusserhalbVonTexten(rechts, QStringLiteral(", ")) : QStringList{rechts};
    for (const QString &teil : teile) {
        const std::optional<TLabelWert> wert = LiesWert(teil, fehler);
        if (!wert)
            return false;
        z.werte << *wert;
    }
    if (eigenschaft && eigenschaft->zahlwert) {
        // Looking at the first value is enough, because no number setting is a list and the value
        // has not yet been copied to the other targets. A plain 3 is stored as Eintrag and passes.
        for (const TLabelStueck &stueck : z.werte.first())
            if (stueck.art == TLabelStueck::Text || stueck.art == TLabelStueck::Trenner
                || stueck.art == TLabelStueck::Beschriftung || stueck.art == TLabelStueck::Hinweis) {
                fehler = QStringLiteral("a number setting takes numbers only");
                return false;
            }
    }
    // Without a list, every target gets the same value.
    if (!liste)
        while (z.werte.size() < z.ziele.size())
            z.werte << z.werte.first();
    return true;
}

} // namespace

// `fenster` and `fensterBehaelter` carry the current section from line to line. Each line yields
// one record, one error message, or nothing if it is blank, a comment or a readable header.
TLabelListe LiesLabelListe(const QString &text, const QString &datei)
{
    TLabelListe liste;
    QString fenster;
    QStringList fensterBehaelter;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    liste.zeilen.reserve(zeilen.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        QString s = zeilen[i];
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
        s = s.trimmed();
        if (s.isEmpty() || s.startsWith(QLatin1Char('#')))
            continue;
        TLabelZeile z;
        z.datei = datei;
        // Counted from 1 and including blank and comment lines, so it matches the position in the
        // file.
        z.zeile = i + 1;
        QString fehler;
        bool gelesen = true;
        if (s.startsWith(QLatin1Char('['))) {
            const int ende = s.indexOf(QLatin1Char(']'));
            const QString rest = ende < 0 ? QString() : s.mid(ende + 1).trimmed();
            QString pfad = rest;
            if (pfad.startsWith(QLatin1String("under ")))
                pfad = pfad.mid(6).section(QLatin1Char('#'), 0, 0).trimmed();
            else if (pfad.startsWith(QLatin1Char('#')))
                pfad.clear();
            QStringList behaelter;
            for (const QString &teil : pfad.split(QLatin1Char('>'), Qt::SkipEmptyParts))
                behaelter << teil.trimmed();
            // After the bracket there may be nothing, a comment, or "under" with at least one
            // container. A name consisting only of blanks between two ">" is refused.
            const bool pfadGelesen = rest.isEmpty() || rest.startsWith(QLatin1Char('#'))
                                     || (rest.startsWith(QLatin1String("under ")) && !behaelter.isEmpty()
                                         && !behaelter.contains(QString()));
            // A missing "]" gives -1 and "[]" gives 1, so 2 is the smallest position that leaves
            // room for a class name.
            if (ende < 2 || !pfadGelesen) {
                fehler = QStringLiteral("unreadable section header");
                gelesen = false;
            } else {
                fenster = s.mid(1, ende - 1).trimmed();
                // Replaced together with the window, so a header without "under" also ends the
                // containers of the previous section.
                fensterBehaelter = behaelter;
                continue;
            }
        } else if (s.startsWith(QLatin1String("call "))) {
            // One word is the routine and an optional second one the instance. Unlike items, a
            // call may stand before the first section, where its window stays empty.
            const QStringList w = s.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.isEmpty() || w.size() > 2) {
                fehler = QStringLiteral("unreadable call");
                gelesen = false;
            } else {
                z.aufruf = true;
                z.routine = w[0];
                z.argument = w.value(1);
                z.fenster = fenster;
                z.behaelter = fensterBehaelter;
            }
        } else {
            z.fenster = fenster;
            z.behaelter = fensterBehaelter;
            QString eintrag = s;
            if (s.startsWith(QLatin1String("if "))) {
                // The first ": " ends the conditions. "if Sprache=1 and visible(Panel2): Label1 =
                // 40" gives two conditions and leaves "Label1 = 40" as the item.
                const int doppelpunkt = s.indexOf(QLatin1String(": "));
                if (doppelpunkt < 0) {
                    fehler = QStringLiteral("condition without ': '");
                    gelesen = false;
                } else {
                    for (const QString &teil : s.mid(3, doppelpunkt - 3).split(QLatin1String(" and "))) {
                        const std::optional<TLabelBedingung> b = LiesBedingung(teil, fehler);
                        if (!b) {
                            gelesen = false;
                            // Stops at the first bad condition so that its message is not
                            // overwritten by a later one.
                            break;
                        }
                        z.bedingungen << *b;
                    }
                    eintrag = s.mid(doppelpunkt + 2);
                }
            }
            // Checked only while the line is still readable, so an earlier message is kept.
            if (gelesen && fenster.isEmpty()) {
                fehler = QStringLiteral("item before the first window section");
                gelesen = false;
            }
            if (gelesen)
                gelesen = LiesEintrag(eintrag, z, fehler);
        }
        if (gelesen)
            liste.zeilen << std::move(z);
        else
            liste.fehler << QStringLiteral("%1:%2: %3").arg(datei).arg(i + 1).arg(fehler);
    }
    return liste;
}
