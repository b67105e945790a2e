// The one text format of the built-in examples (resources/examples/*.txt) and its reader.
// The reader needs no widgets; what a line does is decided by the example loader
// (functions/example_library.h), which knows every verb.
//
//     # a comment
//     [VerschiedeneGeraden1Click]          an example, named after its handler
//     galerie merktagx 1                   a line: a verb, an optional record number and
//     zeile 1 gleichung="f1(x) = 1/3*x+2" von=-10 bis=10 farbe=33023 staerke=1
//     beschriftung 1 text=T1071 ortx=0.6 orty=1.2 farbe=16711680 groesse=11 fett
//
// After the verb come an optional whole number (the record the line writes), then words and
// key=value pairs. A value is one or more pieces joined by "+" without blanks:
//   "..."   a literal text (\" and \\ inside), used exactly as written;
//   T1071   entry 1071 of the text table, in the language of the moment;
//   sep     the decimal separator of the moment;
//   other   a bare word or number; a number with a fraction (2.828, -0.5) is written with a
//           point and joined with the decimal separator of the moment when used as a text,
//           so it reads "2,828" in German; whole numbers and fractions such as 3/2 stay as
//           written; as a number a word may also be a multiple of pi ("Pi", "2Pi").
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// One piece of a value.
struct TBeispielStueck
{
    enum Art { Literal, Wort, Sprachtext, Trenner };
    Art art = Literal;
    QString text; // Literal, Wort
    int nummer = 0; // Sprachtext
    bool operator==(const TBeispielStueck &) const = default;
};

// A value: pieces joined at load time.
struct TBeispielWert
{
    QList<TBeispielStueck> stuecke;

    // The text in the language and with the decimal separator of the moment.
    QString Text() const;
    // The value as a number (a single bare word, read with a point, or a multiple of pi
    // such as "2Pi"); throws std::invalid_argument when it is none.
    double Zahl() const;
    int Ganzzahl() const;
    // "a;b": two numbers.
    std::pair<double, double> Paar() const;
    bool operator==(const TBeispielWert &) const = default;
};

// One line of an example.
struct TBeispielZeile
{
    QString verb;
    std::optional<int> nummer;
    QStringList woerter;                          // bare words after the number, in order
    QList<std::pair<QString, TBeispielWert>> felder; // key=value in order
    int zeilennummer = 0;                          // in its file, for messages

    bool Hat(const QString &schluessel) const;
    bool HatWort(const QString &wort) const { return woerter.contains(wort); }
    // The value of a key; throws std::invalid_argument when the key is missing.
    const TBeispielWert &Wert(const QString &schluessel) const;
    QString Text(const QString &schluessel) const { return Wert(schluessel).Text(); }
    double Zahl(const QString &schluessel) const { return Wert(schluessel).Zahl(); }
    int Ganzzahl(const QString &schluessel) const { return Wert(schluessel).Ganzzahl(); }
    int Nummer() const; // the record number; throws when the line has none
};

// One example: its name and its lines in the order written.
struct TBeispiel
{
    QString name;
    QString datei;
    int zeilennummer = 0;
    QList<TBeispielZeile> zeilen;

    // The first line with this verb, or null.
    const TBeispielZeile *Erste(const QString &verb) const;
};

// A fault in an example file: the file, the line and what is wrong.
class TBeispielFehler : public std::runtime_error
{
public:
    TBeispielFehler(const QString &datei, int zeile, const QString &was);
    QString datei;
    int zeile;
};

// Reads the examples of one file; throws TBeispielFehler at the first fault of form
// (an unclosed quote, a line before the first example, a key without a value, a name used
// twice). Which verbs exist is checked by the loader.
QList<TBeispiel> LiesBeispiele(const QString &text, const QString &datei);

// A number text with the decimal separator of the moment: "2.828" gives "2,828" in German.
QString BeispielZahltext(const QString &wort);
