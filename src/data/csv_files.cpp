/*
 * Turns the two-column data grid into CSV bytes and back, and runs the dialogs around that. The
 * field, line and file functions work on plain strings and bytes; the three operations at the end
 * read or fill the grid, where row 0 holds the captions and columns 1 and 2 hold x and y. Writing
 * goes from the target name through the overwrite question to the encoded bytes and then to disk.
 * Importing reads, decodes and checks the whole file before the grid changes, so a refused file
 * leaves the current set as it was.
 */
#include "data/csv_files.h"

#include "data/data_dialog.h"
#include "data/data_grid.h"
#include "data/data_panel.h"
#include "data/data_sets.h"
#include "document/document_globals.h"
#include "platform/file_dialog.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString kZeilenende = QStringLiteral("\r\n");

// The range includes the plain blank (32) but not code 0, which LiesCsvZeilen refuses before a
// line can get here. CsvVorlagenfeld quotes on the same set of characters at which
// TeileCsvDatenzeile ends an unquoted field.
bool Steuerzeichen(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Inner quotes are doubled before the outer ones are added; the other order would double the
// delimiters too. The text 5" becomes "5""", and TeileCsvDatenzeile turns the pair back into one
// quote.
QString Quotiert(const QString &feld)
{
    QString t = feld;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// The reasons of the refusals, German and English by the current language.
QString Grund(const char *deutsch, const char *englisch)
{
    // Text entry 9 tells the language: a leading comma selects German, anything else English.
    const bool de = Sprachtext(9).startsWith(QLatin1Char(','));
    return QString::fromUtf8(de ? deutsch : englisch);
}

QString Dateifehler(const QString &grund)
{
    return Sprachtext(327) + QStringLiteral(": ") + Sprachtext(13) + QStringLiteral("\n") + grund;
}

// RAII for the wait cursor: back to normal on every way out.
struct TWartecursor {
    // Qt keeps override cursors on a stack, so this call must be matched by exactly one restore.
    TWartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWartecursor() { QApplication::restoreOverrideCursor(); }
};

bool Schreibe(const QString &pfad, const QByteArray &daten)
{
    TWartecursor warten;
    QSaveFile datei(pfad);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // in any of the three steps leaves an existing file intact. Comparing the byte count catches a
    // short write as well as the error value -1.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit()) {
        const QString grund = datei.errorString();
        ZeigeInfo(Sprachtext(757), Dateifehler(grund));
        return false;
    }
    return true;
}

// The chosen name with ".csv", after the overwrite question; empty when nothing is to be written.
QString Zielname(const QString &vorgabe)
{
    QWidget *eltern = Form1;
    const QString gewaehlt = WaehleCsvSpeicherdatei(eltern, vorgabe);
    if (gewaehlt.isEmpty())
        return {};
    const QString pfad = CsvDateiname(gewaehlt);
    // The question is about the completed name: for a typed "a" it is "a.csv" that may already
    // exist.
    if (QFile::exists(pfad) && !FrageCsvUeberschreiben(eltern, pfad))
        return {};
    return pfad;
}

} // namespace

std::function<QString(QWidget *, const QString &)> WaehleCsvSpeicherdatei = [](QWidget *eltern,
                                                                               const QString &vorgabe) {
    // The name gets ".csv" afterwards, so the question about an existing file comes then.
    return WaehleDateiZumSpeichern(eltern, vorgabe, QStringLiteral("CSV (*.csv *.CSV)"), Datei.filename);
};

std::function<QString(QWidget *)> WaehleCsvOeffnendatei = [](QWidget *eltern) {
    return WaehleDateiZumOeffnen(eltern, QStringLiteral("CSV (*.csv *.CSV)"), Datei.filename);
};

std::function<bool(QWidget *, const QString &)> FrageCsvUeberschreiben = [](QWidget *eltern, const QString &pfad) {
    return QMessageBox::question(eltern, Sprachtext(757), pfad + QStringLiteral("\n") + Sprachtext(160))
           == QMessageBox::Yes;
};

QString CsvExportfeld(const QString &feld)
{
    if (feld.contains(QLatin1Char('"')) || feld.contains(QLatin1Char(';')))
        return Quotiert(feld);
    return feld;
}

QString CsvVorlagenfeld(const QString &feld)
{
    // The blank counts here, so a caption such as t in s is written with quotes, while
    // CsvExportfeld leaves it bare.
    if (feld.contains(QLatin1Char('"')) || feld.contains(QLatin1Char(';')) || std::any_of(feld.begin(), feld.end(), Steuerzeichen))
        return Quotiert(feld);
    return feld;
}

QByteArray SchreibeCsvExport(const QString &kopf, const QString &xKopf, const QString &yKopf,
                             const std::vector<std::pair<QString, QString>> &zeilen)
{
    QString text = CsvExportfeld(kopf) + QLatin1Char(';') + CsvExportfeld(xKopf) + QLatin1Char(';')
                   + CsvExportfeld(yKopf) + kZeilenende;
    for (size_t k = 0; k < zeilen.size(); ++k)
        text += QString::number(k + 1) + QLatin1Char(';') + CsvExportfeld(zeilen[k].first) + QLatin1Char(';')
                + CsvExportfeld(zeilen[k].second) + kZeilenende;
    // The mark in front makes LiesCsvZeilen decode the file as UTF-8; without it the bytes would
    // be read as Latin-1.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray SchreibeCsvVorlage(const QString &xKopf, const QString &yKopf, int datenzeilen)
{
    QString text = QLatin1Char(';') + CsvVorlagenfeld(xKopf) + QLatin1Char(';') + CsvVorlagenfeld(yKopf) + kZeilenende;
    for (int k = 1; k <= datenzeilen; ++k)
        text += QString::number(k) + QStringLiteral(";;") + kZeilenende;
    QByteArray latin;
    latin.reserve(text.size());
    // One byte per UTF-16 unit, so a character stored as a surrogate pair becomes two question
    // marks. The text starts with a semicolon and therefore cannot be mistaken for a file with a
    // byte-order mark.
    for (QChar c : text)
        latin.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    return latin;
}

std::optional<QStringList> LiesCsvZeilen(const QByteArray &daten, QString *fehler)
{
    auto Fehler = [&](const QString &grund) -> std::optional<QStringList> {
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    const QString keinText = Grund("Die Datei ist keine Textdatei.", "The file is not a text file.");
    QString text;
    if (daten.startsWith("\xEF\xBB\xBF") || daten.startsWith("\xFF\xFE") || daten.startsWith("\xFE\xFF")) {
        const bool utf8 = daten.startsWith("\xEF\xBB\xBF");
        const auto kodierung = utf8 ? QStringConverter::Utf8
                                    : daten.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        // Stateless makes a sequence cut off at the end of the data an error instead of keeping it
        // for a further call.
        QStringDecoder dekoder(kodierung, QStringConverter::Flag::Stateless);
        // The assignment to a QString runs the conversion, so hasError() has a meaning only after
        // this line. The mark itself is cut off, three bytes for UTF-8 and two for UTF-16.
        text = dekoder.decode(daten.mid(utf8 ? 3 : 2));
        if (dekoder.hasError())
            return Fehler(keinText);
    } else {
        // Every byte is a valid Latin-1 character, so this way cannot fail; binary data must be
        // caught by the checks that follow.
        text = QString::fromLatin1(daten);
    }
    // Zero bytes and other control characters beyond tab and line ends mark a binary file.
    qsizetype steuer = 0;
    for (QChar c : text) {
        if (c.unicode() == 0)
            return Fehler(keinText);
        if (c.unicode() < 32 && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            ++steuer;
    }
    // Up to one control character in twenty is tolerated: in 100 characters 5 pass and 6 refuse
    // the file.
    if (steuer > 0 && steuer * 20 > text.size())
        return Fehler(keinText);
    QStringList zeilen;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        zeilen.append(text.mid(start, i - start));
        // The limit counts the caption line as well, so 10001 lines pass. The next one ends the
        // loop early, and the check below refuses the file.
        if (zeilen.size() > kMaxCsvDatenzeilen + 1)
            break;
        // Skipping the LF of a CR LF pair keeps it from ending a second, empty line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A last line without a line end is still pending here; after a final line end `start` equals
    // the size and nothing is added. The count test keeps text from being appended after the early
    // break.
    if (start < text.size() && zeilen.size() <= kMaxCsvDatenzeilen + 1)
        zeilen.append(text.mid(start));
    if (zeilen.size() > kMaxCsvDatenzeilen + 1)
        return Fehler(Grund("Die Datei hat mehr als 10000 Datenzeilen.", "The file has more than 10000 data lines."));
    return zeilen;
}

QStringList TeileCsvKopfzeile(const QString &zeile)
{
    // Empty parts are kept, so ";x;y" gives three fields and the captions stand at indices 1 and
    // 2, as in the data lines.
    return zeile.split(QLatin1Char(';'));
}

// Each pass of the loop takes one field, then the blanks after it and at most one semicolon. "1;;"
// gives "1" and two empty fields, the last from the trailing semicolon. A blank is a separator
// too: "1 2;3" gives three fields.
QStringList TeileCsvDatenzeile(const QString &zeile)
{
    QStringList felder;
    const qsizetype n = zeile.size();
    qsizetype p = 0;
    auto ueberspringe = [&] {
        while (p < n && Steuerzeichen(zeile[p]))
            ++p;
    };
    ueberspringe();
    while (p < n) {
        QString feld;
        if (zeile[p] == QLatin1Char('"')) {
            ++p;
            while (p < n) {
                if (zeile[p] == QLatin1Char('"')) {
                    // A doubled quote stands for one quote in the text; a single one closes the
                    // field. If the closing quote is missing, the field runs to the end of the
                    // line.
                    if (p + 1 < n && zeile[p + 1] == QLatin1Char('"')) {
                        feld += QLatin1Char('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                feld += zeile[p++];
            }
        } else {
            const qsizetype anfang = p;
            while (p < n && !Steuerzeichen(zeile[p]) && zeile[p] != QLatin1Char(';'))
                ++p;
            feld = zeile.mid(anfang, p - anfang);
        }
        felder.append(feld);
        ueberspringe();
        if (p < n && zeile[p] == QLatin1Char(';')) {
            // The outer loop ends with the line, so the empty field behind a final semicolon has
            // to be added here.
            if (p + 1 == n)
                felder.append(QString());
            ++p;
            ueberspringe();
        }
    }
    return felder;
}

QString CsvDateiname(const QString &name)
{
    return name.endsWith(QLatin1String(".csv")) ? name : name + QStringLiteral(".csv");
}

int CsvGroessenEintrag(int n)
{
    // The limits count the caption line: 21 lines are 20 data rows and give item 0, 22 lines
    // already need item 1.
    if (n < 22)
        return 0;
    if (n <= 51)
        return 1;
    if (n <= 71)
        return 2;
    if (n <= 101)
        return 3;
    return 4;
}

bool CsvVorlageSchreiben()
{
    if (!Form1)
        return false;
    const QString pfad = Zielname(QStringLiteral("temp001.csv"));
    if (pfad.isEmpty())
        return false;
    return Schreibe(pfad, SchreibeCsvVorlage(Form1->EditxTab->text(), Form1->EdityTab->text(),
                                             Form1->StringGrid1->rowCount() - 1));
}

bool CsvExportieren()
{
    if (!Form1)
        return false;
    const QString pfad = Zielname(QStringLiteral("dat001.csv"));
    if (pfad.isEmpty())
        return false;
    const TDatengitter &g = *Form1->StringGrid1;
    std::vector<std::pair<QString, QString>> zeilen;
    // Row 0 holds the captions, so the data start at 1. Empty rows are exported too, which keeps
    // the numbering equal to the grid rows.
    for (int r = 1; r < g.rowCount(); ++r)
        zeilen.emplace_back(g.Zelle(r, 1), g.Zelle(r, 2));
    return Schreibe(pfad, SchreibeCsvExport(Sprachtext(1550), Form1->EditxTab->text(), Form1->EdityTab->text(), zeilen));
}

bool CsvImportieren()
{
    if (!Form1)
        return false;
    const QString pfad = WaehleCsvOeffnendatei(Form1);
    if (pfad.isEmpty())
        return false;
    std::optional<QStringList> zeilen;
    {
        // The block ends the wait cursor before the grid is filled, and also on each early return.
        TWartecursor warten;
        QFile datei(pfad);
        if (!datei.exists()) {
            ZeigeInfo(Sprachtext(757), Sprachtext(327) + QStringLiteral(": ") + Sprachtext(13));
            return false;
        }
        if (!datei.open(QIODevice::ReadOnly)) {
            ZeigeInfo(Sprachtext(757), Dateifehler(datei.errorString()));
            return false;
        }
        // More than a grid can take is refused before it is read whole.
        constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;
        if (datei.size() > kMaxBytes) {
            ZeigeInfo(Sprachtext(757), Dateifehler(Grund("Die Datei hat mehr als 10000 Datenzeilen.",
                                                        "The file has more than 10000 data lines.")));
            return false;
        }
        const QByteArray daten = datei.readAll();
        // readAll() returns whatever it got without reporting a failure, so the error state is
        // asked separately.
        if (datei.error() != QFileDevice::NoError) {
            ZeigeInfo(Sprachtext(757), Dateifehler(datei.errorString()));
            return false;
        }
        QString grund;
        zeilen = LiesCsvZeilen(daten, &grund);
        if (!zeilen) {
            ZeigeInfo(Sprachtext(757), Dateifehler(grund));
            return false;
        }
    }
    // Only now the grid and the set change.
    TDatengitter &g = *Form1->StringGrid1;
    const int n = int(zeilen->size());
    g.LeereWerte();
    // An empty file still leaves one row, because the captions are read from row 0 below.
    g.setRowCount(std::max(n, 1));
    for (int i = 0; i < n; ++i) {
        const QStringList felder = i == 0 ? TeileCsvKopfzeile(zeilen->at(i)) : TeileCsvDatenzeile(zeilen->at(i));
        // Field 0, the row number of the file, is ignored, as are fields after the second value. A
        // short line leaves its remaining cells cleared, while an empty field is stored as one
        // blank.
        for (int c = 1; c <= 2 && c < felder.size(); ++c)
            g.SetzeZelle(i, c, felder[c].isEmpty() ? QStringLiteral(" ") : felder[c]);
    }
    Form1->EditxTab->setText(g.Zelle(0, 1));
    Form1->EdityTab->setText(g.Zelle(0, 2));
    StringGrid1KeyUp();
    // Setting the index would otherwise emit the change signal of the box and run its handlers on
    // the grid just filled. The block lasts until the function returns.
    const QSignalBlocker sperre(Form1->ComboBox6);
    Form1->ComboBox6->setCurrentIndex(CsvGroessenEintrag(n));
    SpiegeleDatendialog(true);
    return true;
}
