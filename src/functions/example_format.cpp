/*
 * Turns the text of an example file into a list of named examples and later evaluates the values
 * in them. LiesBeispiele goes through the text line by line, has Zerlege cut each line into
 * tokens, and passes what follows a "=" to LiesWert, which stores it as typed pieces. Those pieces
 * are interpreted only when Text, Zahl, Ganzzahl or Paar is called, so language and decimal
 * separator are those of the call, not of the reading. Faults of form throw TBeispielFehler with
 * file and line; a value or key that does not fit the request throws std::invalid_argument.
 */
#include "functions/example_format.h"

#include "platform/core/numbers.h"
#include "shell/text_table.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Digits are needed on both sides of the point: "2.828" and "-0.5" match, while "2", ".5", "3/2"
// and "0.6;1.2" do not.
bool IstDezimalzahl(const QString &wort)
{
    static const QRegularExpression muster(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    return muster.match(wort).hasMatch();
}

// Splits a line into tokens at blanks outside quotes; a quote stays part of its token.
QStringList Zerlege(const QString &zeile, bool &offen)
{
    QStringList tokens;
    QString aktuell;
    bool inZitat = false;
    bool hatToken = false;
    for (int i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (inZitat) {
            // Inside quotes everything is copied raw, blanks and backslashes included. An escaped
            // character is taken along with its backslash, so \" does not end the quote here;
            // LiesWert removes the backslash later.
            aktuell += c;
            if (c == QLatin1Char('\\') && i + 1 < zeile.size()) {
                aktuell += zeile.at(++i);
            } else if (c == QLatin1Char('"')) {
                inZitat = false;
            }
            continue;
        }
        // A quote may open in the middle of a token, which keeps gleichung="a = b" in one piece
        // despite its blanks.
        if (c == QLatin1Char('"')) {
            inZitat = true;
            hatToken = true;
            aktuell += c;
        } else if (c == QLatin1Char('#') && !hatToken && aktuell.isEmpty()) {
            break; // a comment up to the end of the line
        } else if (c.isSpace()) {
            if (hatToken)
                tokens << aktuell;
            aktuell.clear();
            hatToken = false;
        } else {
            aktuell += c;
            hatToken = true;
        }
    }
    // The caller turns this into an error, because only it knows the file and the line number.
    offen = inZitat;
    // The last token has no blank after it, so the loop has not stored it yet.
    if (hatToken)
        tokens << aktuell;
    return tokens;
}

// Reads a value: pieces joined by "+" outside quotes.
TBeispielWert LiesWert(const QString &text, const QString &datei, int zeile)
{
    // The value "x="+sep+T1071 becomes three pieces: Literal, Trenner and Sprachtext. An empty
    // text would give a value without pieces; LiesBeispiele refuses it beforehand.
    TBeispielWert wert;
    int i = 0;
    while (i < text.size()) {
        TBeispielStueck stueck;
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            QString literal;
            bool zu = false;
            while (i < text.size()) {
                const QChar c = text.at(i++);
                if (c == QLatin1Char('\\') && i < text.size()) {
                    // The character after a backslash is taken as it stands, so \" gives a quote
                    // and \n gives the letter n.
                    literal += text.at(i++);
                } else if (c == QLatin1Char('"')) {
                    zu = true;
                    break;
                } else {
                    literal += c;
                }
            }
            if (!zu)
                throw TBeispielFehler(datei, zeile, QStringLiteral("unclosed quote"));
            stueck.art = TBeispielStueck::Literal;
            stueck.text = literal;
        } else {
            int ende = text.indexOf(QLatin1Char('+'), i);
            // A leading sign belongs to the number ("+" only joins between pieces).
            if (ende == i)
                throw TBeispielFehler(datei, zeile, QStringLiteral("empty piece in \"%1\"").arg(text));
            if (ende < 0)
                ende = int(text.size());
            const QString wort = text.mid(i, ende - i);
            i = ende;
            static const QRegularExpression textnummer(QStringLiteral("^T([0-9]+)$"));
            // Only unquoted pieces get here, so "T1071" or "sep" in quotes stays literal text.
            if (const auto m = textnummer.match(wort); m.hasMatch()) {
                stueck.art = TBeispielStueck::Sprachtext;
                stueck.nummer = m.captured(1).toInt();
            } else if (wort == QLatin1String("sep")) {
                stueck.art = TBeispielStueck::Trenner;
            } else {
                stueck.art = TBeispielStueck::Wort;
                stueck.text = wort;
            }
        }
        wert.stuecke << stueck;
        // A bare piece ends at a "+" or at the end of the text, so the check below catches a
        // closing quote with something directly behind it, as in "a"b.
        if (i < text.size()) {
            if (text.at(i) != QLatin1Char('+'))
                throw TBeispielFehler(datei, zeile,
                                      QStringLiteral("pieces must be joined by +: %1").arg(text));
            ++i;
            // This must be tested here: the loop would simply end, and a trailing "+" would go
            // unnoticed.
            if (i == text.size())
                throw TBeispielFehler(datei, zeile, QStringLiteral("value ends with +"));
        }
    }
    return wert;
}

} // namespace

QString BeispielZahltext(const QString &wort)
{
    if (!IstDezimalzahl(wort))
        return wort;
    QString text = wort;
    text.replace(QLatin1Char('.'), DecimalSeparator());
    return text;
}

QString TBeispielWert::Text() const
{
    QString text;
    for (const TBeispielStueck &s : stuecke) {
        switch (s.art) {
        case TBeispielStueck::Literal: text += s.text; break;
        case TBeispielStueck::Wort: text += BeispielZahltext(s.text); break;
        case TBeispielStueck::Sprachtext: text += ::Sprachtext(s.nummer); break;
        case TBeispielStueck::Trenner: text += DecimalSeparator(); break;
        }
    }
    return text;
}

double TBeispielWert::Zahl() const
{
    // Pieces are never added up: 1+2 is two pieces and throws, as does a quoted "5".
    if (stuecke.size() != 1 || stuecke.first().art != TBeispielStueck::Wort)
        throw std::invalid_argument("not a number");
    bool ok = false;
    // A multiple of pi: "Pi", "2Pi", "-0.5Pi".
    static const QRegularExpression vielfaches(QStringLiteral("^(-?[0-9.]*)pi$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (const auto m = vielfaches.match(stuecke.first().text); m.hasMatch()) {
        const QString faktor = m.captured(1);
        // "Pi" has an empty factor and counts as 1, "2Pi" gives 2 times pi. A lone "-" is not a
        // number, so "-Pi" throws while "-1Pi" is accepted.
        const double f = faktor.isEmpty() ? 1.0 : faktor.toDouble(&ok);
        if (!faktor.isEmpty() && !ok)
            throw std::invalid_argument(("not a number: " + stuecke.first().text).toStdString());
        return f * 3.14159265358979323846;
    }
    const double z = stuecke.first().text.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument(("not a number: " + stuecke.first().text).toStdString());
    return z;
}

int TBeispielWert::Ganzzahl() const
{
    const double z = Zahl();
    // The cast cuts off the fraction, so 2.5 becomes 2, differs and throws, while "5.0" passes as
    // 5.
    if (z != double(int(z)))
        throw std::invalid_argument("not a whole number");
    return int(z);
}

std::pair<double, double> TBeispielWert::Paar() const
{
    if (stuecke.size() != 1 || stuecke.first().art != TBeispielStueck::Wort)
        throw std::invalid_argument("not a pair");
    // "0.6;1.2" gives {0.6, 1.2}. One or three parts, an empty half or a multiple of pi throws.
    const QStringList teile = stuecke.first().text.split(QLatin1Char(';'));
    bool ok1 = false, ok2 = false;
    if (teile.size() != 2)
        throw std::invalid_argument("not a pair");
    const double a = teile[0].toDouble(&ok1), b = teile[1].toDouble(&ok2);
    if (!ok1 || !ok2)
        throw std::invalid_argument("not a pair");
    return {a, b};
}

bool TBeispielZeile::Hat(const QString &schluessel) const
{
    for (const auto &[k, w] : felder)
        if (k == schluessel)
            return true;
    return false;
}

// The reference points into felder, so it holds only as long as this line exists and its list is
// unchanged.
const TBeispielWert &TBeispielZeile::Wert(const QString &schluessel) const
{
    for (const auto &[k, w] : felder)
        if (k == schluessel)
            return w;
    throw std::invalid_argument(("missing " + schluessel + " in " + verb).toStdString());
}

int TBeispielZeile::Nummer() const
{
    if (!nummer)
        throw std::invalid_argument(("no record number in " + verb).toStdString());
    return *nummer;
}

// The pointer leads into zeilen and becomes invalid when that list changes or the example is
// destroyed.
const TBeispielZeile *TBeispiel::Erste(const QString &verb) const
{
    for (const TBeispielZeile &z : zeilen)
        if (z.verb == verb)
            return &z;
    return nullptr;
}

TBeispielFehler::TBeispielFehler(const QString &datei_, int zeile_, const QString &was)
    : std::runtime_error(QStringLiteral("%1:%2: %3").arg(datei_).arg(zeile_).arg(was).toStdString()),
      datei(datei_), zeile(zeile_)
{
}

QList<TBeispiel> LiesBeispiele(const QString &text, const QString &datei)
{
    QList<TBeispiel> beispiele;
    QSet<QString> namen;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int n = 0; n < zeilen.size(); ++n) {
        // Blank and comment lines count too, so messages show the line number an editor shows.
        const int nummer = n + 1;
        const QString zeile = zeilen[n].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        if (zeile.startsWith(QLatin1Char('['))) {
            if (!zeile.endsWith(QLatin1Char(']')) || zeile.size() < 3)
                throw TBeispielFehler(datei, nummer, QStringLiteral("bad example name"));
            TBeispiel b;
            b.name = zeile.mid(1, zeile.size() - 2).trimmed();
            b.datei = datei;
            b.zeilennummer = nummer;
            // Names are compared within this text only; LiesAlleBeispiele compares them across
            // files.
            if (namen.contains(b.name))
                throw TBeispielFehler(datei, nummer, QStringLiteral("%1 twice").arg(b.name));
            namen.insert(b.name);
            beispiele << b;
            continue;
        }
        if (beispiele.isEmpty())
            throw TBeispielFehler(datei, nummer, QStringLiteral("line before the first example"));
        bool offen = false;
        const QStringList tokens = Zerlege(zeile, offen);
        if (offen)
            throw TBeispielFehler(datei, nummer, QStringLiteral("unclosed quote"));
        if (tokens.isEmpty())
            continue;
        TBeispielZeile z;
        z.zeilennummer = nummer;
        z.verb = tokens.first();
        int i = 1;
        if (i < tokens.size()) {
            bool ok = false;
            // Only the token right after the verb can be the record number. In "galerie merktagx
            // 1" that token is a word, so the 1 stays in woerter, where GibGaleriePlatz reads it.
            const int satz = tokens[i].toInt(&ok);
            if (ok) {
                z.nummer = satz;
                ++i;
            }
        }
        for (; i < tokens.size(); ++i) {
            const QString &t = tokens[i];
            // The first "=" separates key and value, so later ones belong to the value. A token
            // that starts with a quote is a word even if it contains "=".
            const int gleich = t.startsWith(QLatin1Char('"')) ? -1 : int(t.indexOf(QLatin1Char('=')));
            if (gleich < 0) {
                // A quoted word is turned into text right now, so any T number or separator joined
                // to it is fixed at reading time, unlike in key=value pairs.
                z.woerter << (t.startsWith(QLatin1Char('"')) ? LiesWert(t, datei, nummer).Text()
                                                              : t);
                continue;
            }
            const QString schluessel = t.left(gleich);
            const QString rest = t.mid(gleich + 1);
            if (schluessel.isEmpty())
                throw TBeispielFehler(datei, nummer, QStringLiteral("value without a key"));
            // An intentionally empty text is written key="", which leaves two quotes here and
            // passes.
            if (rest.isEmpty())
                throw TBeispielFehler(datei, nummer,
                                      QStringLiteral("%1 without a value").arg(schluessel));
            // Wert returns the first match, so a second value for the same key would never be
            // seen.
            if (z.Hat(schluessel))
                throw TBeispielFehler(datei, nummer, QStringLiteral("%1 twice").arg(schluessel));
            z.felder.append({schluessel, LiesWert(rest, datei, nummer)});
        }
        beispiele.last().zeilen << z;
    }
    return beispiele;
}
