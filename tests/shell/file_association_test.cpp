/*
 * Checks that a program path survives being written into a desktop entry's Exec line, and that
 * registering the document extensions writes a MIME package and a desktop entry below a given
 * folder. Quoting and splitting are tested as a pair: one writes the path, the other takes the
 * line apart and puts the document in the place of %f. The registration test sends the entry it
 * has just written through the same splitter. Both registration tests work in a temporary folder
 * that is deleted when the test ends.
 */
#include "shell/file_association.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed check
// of its contents.
QString LiesText(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns the first Exec line without its five-character key: "Exec=/a %f" gives "/a %f". Without
// such a line the result is empty.
QString ExecZeile(const QString &eintrag)
{
    for (const QString &zeile : eintrag.split(QLatin1Char('\n')))
        if (zeile.startsWith(QStringLiteral("Exec=")))
            return zeile.mid(5);
    return {};
}

} // namespace

// Program paths of every awkward kind come back from the Exec line as one argument, and the
// document path takes the place of %f as one argument too.
TEST(Dateizuordnung, ExecLineQuotesEveryProgramPathByTheDesktopEntryRules)
{
    const char *pfade[] = {"/usr/bin/schulmathe", "/opt/Schul Mathe/schulmathe",
                           "/home/a\"b/$HOME/x`y`/z\\w", "/tmp/100%/prog", "/tmp/a;rm -rf ~/b"};
    for (const char *p : pfade) {
        const QString pfad = QString::fromUtf8(p);
        const QString exec = QuoteExecArgument(pfad) + QStringLiteral(" %f");
        const QStringList argumente = ZerlegeExecZeile(exec, QStringLiteral("/home/u/Mein Dokument.kv12"));
        EXPECT_EQ(argumente, (QStringList{pfad, QStringLiteral("/home/u/Mein Dokument.kv12")})) << p;
    }
    // The round trip alone would also pass if both functions shared one mistake, so the written
    // form is fixed here too.
    EXPECT_EQ(QuoteExecArgument(QStringLiteral("/usr/bin/schulmathe")), QStringLiteral("/usr/bin/schulmathe"));
    EXPECT_EQ(QuoteExecArgument(QStringLiteral("/a b")), QStringLiteral("\"/a b\""));
    // Inside quotes ", $ and \ take a backslash, which the file's string layer doubles.
    EXPECT_EQ(QuoteExecArgument(QStringLiteral("/a\"b$c")), QStringLiteral("\"/a\\\\\"b\\\\$c\""));
    // A single percent sign would begin a field code such as %f, so it is doubled; it needs no
    // quotes.
    EXPECT_EQ(QuoteExecArgument(QStringLiteral("/tmp/100%/p")), QStringLiteral("/tmp/100%%/p"));
}

TEST(Dateizuordnung, WritesTheMimePackageAndTheDesktopEntryForTheUserOnly)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString programm = QStringLiteral("/opt/Schul Mathe/schulmathe");
    const TZuordnungsErgebnis e = RegistriereEndungen(ordner.path(), QStringLiteral("Schulmathe-Datei"),
                                                     QStringLiteral("Schulmathe"), programm);
    ASSERT_TRUE(e.erfolg) << e.fehler.toStdString();

    const QString paket = LiesText(ordner.path() + QStringLiteral("/mime/packages/schulmathe.xml"));
    EXPECT_TRUE(paket.contains(QStringLiteral("<comment>Schulmathe-Datei</comment>")));
    for (const char *endung : kDokumentEndungen)
        EXPECT_TRUE(paket.contains(QStringLiteral("pattern=\"*%1\"").arg(QLatin1String(endung)))) << endung;

    const QString eintrag = LiesText(ordner.path() + QStringLiteral("/applications/schulmathe.desktop"));
    EXPECT_TRUE(eintrag.contains(QStringLiteral("MimeType=application/x-schulmathe;")));
    EXPECT_EQ(ZerlegeExecZeile(ExecZeile(eintrag), QStringLiteral("/tmp/x y.kv12")),
              (QStringList{programm, QStringLiteral("/tmp/x y.kv12")}));

    // Where the desktop's database program exists, it has learnt the extensions.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        // update-mime-database builds globs2 from the packages. Its lines begin with a weight,
        // which the searched text leaves out.
        const QString globs = LiesText(ordner.path() + QStringLiteral("/mime/globs2"));
        EXPECT_TRUE(globs.contains(QStringLiteral("application/x-schulmathe:*.kv12"))) << globs.toStdString();
        EXPECT_TRUE(globs.contains(QStringLiteral("application/x-schulmathe:*.kvd")));
    }
}

TEST(Dateizuordnung, AFolderThatCannotBeWrittenIsReportedAndNothingIsClaimed)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // A file where the mime folder should be.
    QFile sperre(ordner.path() + QStringLiteral("/mime"));
    // Opening for writing creates the file. A plain file stops a folder of that name from being
    // made even for root, whom missing write permission would not stop.
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    const TZuordnungsErgebnis e = RegistriereEndungen(ordner.path(), QStringLiteral("T"),
                                                     QStringLiteral("S"), QStringLiteral("/bin/x"));
    EXPECT_FALSE(e.erfolg);
    EXPECT_FALSE(e.fehler.isEmpty());
    EXPECT_FALSE(QFile::exists(ordner.path() + QStringLiteral("/applications/schulmathe.desktop")));
}
