// CSV files of the data sets: three columns separated by ";" (row number, x, y) with a caption
// line first. The export is UTF-8 with a byte-order mark, the template the 8-bit code page
// (Latin-1 here); every line ends with CR LF. Reading takes UTF-8, UTF-16 (by their marks) or
// Latin-1 and refuses files that are not text or that hold more data lines than a grid takes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The most data lines an import takes (the caption line not counted).
inline constexpr int kMaxCsvDatenzeilen = 10000;

// One row of a grid: number, x and y text.
struct TCsvZeile {
    QString nummer, x, y;
};

// A field of the export: quoted when it holds a double quote or a semicolon.
QString CsvExportfeld(const QString &feld);
// A field of the template: quoted also when it holds a character with code 1..32.
QString CsvVorlagenfeld(const QString &feld);

// The export file: caption line (entry 1550, x caption, y caption), then one line per data
// row numbered from 1; UTF-8 with byte-order mark.
QByteArray SchreibeCsvExport(const QString &kopf, const QString &xKopf, const QString &yKopf,
                             const std::vector<std::pair<QString, QString>> &zeilen);
// The template: ";x;y" and `datenzeilen` lines "k;;"; Latin-1, characters outside as "?".
QByteArray SchreibeCsvVorlage(const QString &xKopf, const QString &yKopf, int datenzeilen);

// The text of a file by its byte-order mark, split into lines at CR LF, CR or LF (a line end
// at the very end adds no line). Nothing, with the reason in `fehler`, for a file that is not
// text (a zero byte outside UTF-16, invalid UTF-8 after its mark) or has too many lines.
std::optional<QStringList> LiesCsvZeilen(const QByteArray &daten, QString *fehler = nullptr);

// The caption line split at every semicolon, without quote handling.
QStringList TeileCsvKopfzeile(const QString &zeile);
// A data line split by the field rules (quotes, blanks and control characters end a field,
// a trailing semicolon adds an empty field).
QStringList TeileCsvDatenzeile(const QString &zeile);

// The file name with ".csv" appended unless it already ends in ".csv" (with case).
QString CsvDateiname(const QString &name);

// The grid size class item for a file of `zeilen` lines (0 .. 4 for 20 .. 500).
int CsvGroessenEintrag(int zeilen);

// The file dialogs and the overwrite question; tests replace them.
extern std::function<QString(QWidget *eltern, const QString &vorgabe)> WaehleCsvSpeicherdatei;
extern std::function<QString(QWidget *eltern)> WaehleCsvOeffnendatei;
extern std::function<bool(QWidget *eltern, const QString &pfad)> FrageCsvUeberschreiben;

// The three operations on the main window's current set and grid: template, export, import.
// The writers return whether a file was written.
bool CsvVorlageSchreiben();
bool CsvExportieren();
bool CsvImportieren();
