/*
 * Turns rows of cells into files for office programs. The workbook writer sends the cells straight
 * to libxlsxwriter, while the RTF writer first builds the whole document in memory and then saves
 * it in one go. Both report failure through their result, and rows may differ in length.
 */
#include "platform/office_files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

#include <xlsxwriter.h>

// Going through fromLocalFile keeps characters such as # or % in the path from being read as URL
// syntax.
std::function<bool(const QString &pfad)> OeffneMitStandardprogramm = [](const QString &pfad) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
};

QString NeueTemporaereDatei(const QString &endung)
{
    for (;;) {
        const QString name = QStringLiteral("Schulmathe-")
                             + QUuid::createUuid().toString(QUuid::WithoutBraces) + endung;
        const QString pfad = QDir(QDir::tempPath()).filePath(name);
        if (!QFile::exists(pfad))
            return pfad;
    }
}

bool SchreibeTabellenblatt(const QString &pfad, const std::vector<QStringList> &zeilen)
{
    const QByteArray name = QFile::encodeName(pfad);
    lxw_workbook *mappe = workbook_new(name.constData());
    if (!mappe)
        return false;
    lxw_worksheet *blatt = workbook_add_worksheet(mappe, nullptr);
    bool gut = blatt != nullptr;
    for (std::size_t z = 0; gut && z < zeilen.size(); ++z)
        for (qsizetype s = 0; gut && s < zeilen[z].size(); ++s) {
            const QByteArray text = zeilen[z][s].toUtf8();
            gut = worksheet_write_string(blatt, lxw_row_t(z), lxw_col_t(s), text.constData(), nullptr)
                  == LXW_NO_ERROR;
        }
    // Closing comes even after a failed cell, because it is also what frees the workbook; a
    // failure in either step makes the result false.
    const bool geschlossen = workbook_close(mappe) == LXW_NO_ERROR;
    return gut && geschlossen;
}

namespace {

// RTF text of a cell: the control characters escaped, everything beyond ASCII as \uN?.
QByteArray RtfText(const QString &text)
{
    QByteArray r;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            r += '\\';
            r += char(u);
        } else if (u >= 0x20 && u < 0x80) {
            r += char(u);
        } else if (u >= 0x80) {
            r += "\\u" + QByteArray::number(short(u)) + '?';
        }
    }
    return r;
}

} // namespace

QByteArray GibRtfTabelle(const std::vector<QStringList> &zeilen)
{
    QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs20\n";
    for (const QStringList &zeile : zeilen) {
        r += "\\trowd\\trgaph70";
        // \cellx gives a cell's right edge, not its width: three cells end at 1400, 2800 and 4200
        // twips.
        for (qsizetype s = 0; s < zeile.size(); ++s)
            r += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx"
                 + QByteArray::number(1400 * (s + 1));
        r += '\n';
        for (const QString &zelle : zeile)
            r += "\\pard\\intbl " + RtfText(zelle) + "\\cell\n";
        r += "\\row\n";
    }
    r += "\\pard\\par}\n";
    return r;
}

bool SchreibeRtfTabelle(const QString &pfad, const std::vector<QStringList> &zeilen)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    datei.write(GibRtfTabelle(zeilen));
    // A failed write makes commit return false too, and a file already at the path then keeps its
    // content.
    return datei.commit();
}
