// Rules of the range, parameter and keyboard input of a function row that need no widgets:
// the decimal separator correction, the slider range of a formula parameter, the insertion of
// the formula keyboard and its token tables.
#pragma once

#include "document/document_bounds.h" // MaxSchieberpositionen

#include <QChar>
#include <QString>

#include <optional>

// The first separator of the other language replaced by `trenner` ("." under ",", "," under
// "."); nothing when the text has none.
std::optional<QString> KorrigiereTrenner(const QString &text, QChar trenner);

// Whether a range text already shows `wert`: it reads (as `LiesZahl`) as that value, up to the
// last of fifteen digits. Code that shows a stored range keeps such a text, so the texts that
// documents and examples write with all digits ("3,14159265358979" beside the row's "Pi",
// "127,6143" beside a rounded "127,614") stay as they were saved.
bool ZeigtBereichswert(const QString &text, double wert);

// Slider maximum Round((bis - von) / schritt) for a typed step > 0; nothing when the step is
// not positive, a value is no number, the end lies below the start or the range would give
// more positions than the slider offers.
std::optional<int> GibSchiebermaximum(double von, double bis, double schritt);

// Whether a family draws with the step `schritt` over its range von .. bis (either order): a
// step that is not positive, or gives more members than a slider has positions, draws none.
bool ScharschrittZeichenbar(double von, double bis, double schritt);

// Inserting `token` over the selection (start s, length n; n = 0 at the caret s). The caret
// stands behind the token afterwards.
struct TEinfuegung
{
    QString Text;
    int Cursor;
};
TEinfuegung FuegeEin(const QString &text, int s, int n, const QString &token);

// The token a formula keyboard button inserts, by its objectName and caption; nothing for a
// button that does not insert.
std::optional<QString> GibTastentoken(const QString &name, const QString &beschriftung,
                                      QChar trenner);

// A head button's texts for the equation and, for curves, the second equation (empty
// otherwise); nothing for other buttons.
struct TKopf
{
    QString Gleichung;
    QString Zweitgleichung;
};
std::optional<TKopf> GibFunktionskopf(const QString &name);

// The token of a symbol-panel button; an empty text for a button without one.
QString GibSymboltoken(const QString &name);
