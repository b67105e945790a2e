// Hand-over of tables to the desktop's office programs: a spreadsheet file (.xlsx, every cell a
// text) or a word-processor document (an RTF table), written under a new name in the user's
// temporary folder and opened with the desktop's default program.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A new file name ending in `endung` (such as ".xlsx") in the temporary folder; the file does
// not exist yet.
QString NeueTemporaereDatei(const QString &endung);

// Writes the rows of cells into the first sheet of a new workbook, each cell as a text.
bool SchreibeTabellenblatt(const QString &pfad, const std::vector<QStringList> &zeilen);

// The rows of cells as an RTF document with one table (a row of empty cells stays empty).
QByteArray GibRtfTabelle(const std::vector<QStringList> &zeilen);
bool SchreibeRtfTabelle(const QString &pfad, const std::vector<QStringList> &zeilen);

// Opens a local file with the desktop's default program; false when nothing takes it.
// Replaceable, so tests open nothing.
extern std::function<bool(const QString &pfad)> OeffneMitStandardprogramm;
