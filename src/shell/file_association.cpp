/*
 * Registers the document type below a given data folder by writing two files and then refreshing
 * the desktop's databases. RegistriereEndungen builds both texts, escaping the inserted names for
 * XML or for the desktop entry, and stops at the first file that cannot be written.
 * QuoteExecArgument and ZerlegeExecZeile are counterparts: one applies the Exec quoting and then
 * the string escaping, the other undoes them in the opposite order, so a change to one needs a
 * matching change in the other.
 */
#include "shell/file_association.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString XmlText(QString text)
{
    // The ampersand goes first; replaced later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return text;
}

// A string value of a desktop entry: no line breaks, backslashes escaped.
QString DesktopText(QString text)
{
    // Backslashes go first, or those added for line breaks and tabs below would be doubled as
    // well.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return text;
}

bool SchreibeDatei(const QString &pfad, const QByteArray &inhalt, QString &fehler)
{
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath())) {
        fehler = QFileInfo(pfad).absolutePath();
        return false;
    }
    QSaveFile datei(pfad);
    // QSaveFile replaces the target only in commit(), so a failed open or a short write leaves an
    // existing file as it was.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        fehler = pfad + QStringLiteral(": ") + datei.errorString();
        return false;
    }
    return true;
}

// Runs a database update program with its arguments when it is installed; its result is
// only advisory (the files are in place either way).
void AktualisiereDatenbank(const char *programm, const QString &ordner)
{
    const QString pfad = QStandardPaths::findExecutable(QLatin1String(programm));
    if (pfad.isEmpty())
        return;
    QProcess prozess;
    prozess.setProgram(pfad);
    prozess.setArguments({ordner});
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start();
    // Blocks the caller for up to 35 seconds per program; one still running after that is killed
    // when prozess is destroyed.
    if (prozess.waitForStarted(5000))
        prozess.waitForFinished(30000);
}

} // namespace

QString ZuordnungsOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString QuoteExecArgument(const QString &argument)
{
    static const QString kReserviert = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString wert = argument;
    wert.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument needs quotes too, or it would vanish from the line.
    bool quoten = wert.isEmpty();
    for (const QChar c : wert)
        quoten = quoten || kReserviert.contains(c);
    if (!quoten)
        return DesktopText(wert);
    // Inside quotes these four characters take a backslash, which DesktopText then doubles: a$b
    // becomes "a\$b" and is stored as "a\\$b".
    QString innen;
    for (const QChar c : wert) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            innen += QLatin1Char('\\');
        innen += c;
    }
    return DesktopText(QLatin1Char('"') + innen + QLatin1Char('"'));
}

QStringList ZerlegeExecZeile(const QString &exec, const QString &datei)
{
    // First the string layer of the file, then the quoting of the Exec key.
    QString zeile;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar n = exec[++i];
            zeile += n == QLatin1Char('n') ? QChar('\n') : n == QLatin1Char('t') ? QChar('\t')
                   : n == QLatin1Char('r') ? QChar('\r') : n;
        } else {
            zeile += exec[i];
        }
    }
    QStringList argumente;
    QString aktuell;
    bool inArgument = false, inQuotes = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < zeile.size()) {
                aktuell += zeile[++i];
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                aktuell += c;
            }
        } else if (c == QLatin1Char('"')) {
            // Marks the argument as begun even when nothing follows, so "" yields an empty
            // argument instead of none.
            inQuotes = inArgument = true;
        } else if (c == QLatin1Char(' ')) {
            if (inArgument)
                argumente << aktuell;
            aktuell.clear();
            inArgument = false;
        } else {
            aktuell += c;
            inArgument = true;
        }
    }
    if (inArgument)
        argumente << aktuell;
    QStringList ergebnis;
    for (const QString &a : argumente) {
        // Compared before "%%" is undone: a literal "%f", written as "%%f", stays text and is not
        // replaced by the path.
        if (a == QStringLiteral("%f"))
            ergebnis << datei;
        else
            ergebnis << QString(a).replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return ergebnis;
}

TZuordnungsErgebnis RegistriereEndungen(const QString &datenOrdner, const QString &dateiTyp,
                                        const QString &programmName, const QString &programmPfad)
{
    TZuordnungsErgebnis ergebnis;
    const QString mimeOrdner = datenOrdner + QStringLiteral("/mime");
    const QString anwendungen = datenOrdner + QStringLiteral("/applications");

    QString paket = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"%1\">\n"
        "    <comment>%2</comment>\n").arg(QLatin1String(kDokumentMimeTyp), XmlText(dateiTyp));
    for (const char *endung : kDokumentEndungen)
        paket += QStringLiteral("    <glob pattern=\"*%1\"/>\n").arg(QLatin1String(endung));
    paket += QStringLiteral("  </mime-type>\n</mime-info>\n");
    if (!SchreibeDatei(mimeOrdner + QStringLiteral("/packages/schulmathe.xml"), paket.toUtf8(), ergebnis.fehler))
        return ergebnis;

    // The arg() call with several values replaces its markers in one pass, so a "%2" inside the
    // program name stays as it is; %f is no marker and remains for the launcher.
    const QString eintrag = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=%1\n"
        "Exec=%2 %f\n"
        "MimeType=%3;\n"
        "Terminal=false\n"
        "NoDisplay=true\n").arg(DesktopText(programmName), QuoteExecArgument(programmPfad),
                                QLatin1String(kDokumentMimeTyp));
    // If this fails, the mime package already written stays in place and neither database is
    // updated.
    if (!SchreibeDatei(anwendungen + QLatin1Char('/') + QLatin1String(kDesktopEintrag), eintrag.toUtf8(), ergebnis.fehler))
        return ergebnis;

    // The program gets the folder above packages, not packages itself.
    AktualisiereDatenbank("update-mime-database", mimeOrdner);
    AktualisiereDatenbank("update-desktop-database", anwendungen);
    ergebnis.erfolg = true;
    return ergebnis;
}
