// What the range edits of the 3D toolbar and of the surface panel share: the separator fix
// while typing, the plain number and the validity colour.
#pragma once

#include <QChar>
#include <QString>

class QLineEdit;

// Replaces the first separator of the other kind by `trenner` (the edit's text is set without
// a change signal and the caret put at its end); returns the text.
QString KorrigiereBereichstrenner(QLineEdit *edit, QChar trenner);

// A number written with `trenner` (blanks around it allowed); false for anything else, also
// for a text with the other separator or an empty one.
bool LiesBereichszahl(const QString &text, QChar trenner, double &wert);

// White for a valid text, RGB (255, 230, 200) for an invalid one.
void FaerbeBereichsfeld(QLineEdit *edit, bool gueltig);

// A range edit as typed: the separator fixed with the current one, the text read by `leser`
// and the edit coloured by the result; `text` receives the (fixed) text.
using TBereichsleser = bool (*)(const QString &text, QChar trenner, double &wert);
bool LiesBereichsfeld(QLineEdit *edit, TBereichsleser leser, double &wert, QString &text);
