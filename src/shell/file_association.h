// The association of the document extensions with the program, the freedesktop way and for the
// current user only: a shared-mime-info package that names the six extensions, and a desktop
// entry that opens such a file with the program and the path as its one argument. The
// desktop's databases are updated by their own programs when they exist; nothing is ever run
// through a shell.
#pragma once

#include <QString>
#include <QStringList>

// The document extensions, in the order they are registered.
inline constexpr const char *kDokumentEndungen[] = {".kv12", ".k12", ".k11", ".kvn", ".kvf", ".kvd"};

// The mime type of the program's documents and the file name of its desktop entry.
inline constexpr const char *kDokumentMimeTyp = "application/x-schulmathe";
inline constexpr const char *kDesktopEintrag = "schulmathe.desktop";

// One argument of an Exec line, quoted by the desktop-entry rules (and escaped for the
// string layer of the file), with "%" doubled.
QString QuoteExecArgument(const QString &argument);

// Splits an Exec line back into its arguments with %f replaced by `datei`, as a launcher does.
QStringList ZerlegeExecZeile(const QString &exec, const QString &datei);

struct TZuordnungsErgebnis
{
    bool erfolg = false;
    QString fehler;  // what could not be written, for the message
};

// Writes the mime package and the desktop entry below `datenOrdner` (the user's data folder,
// e.g. ~/.local/share): `dateiTyp` is the file-type name shown for documents ("Schulmathe-Datei"),
// `programmName` the application name ("Schulmathe"), `programmPfad` the program file. Then runs
// update-mime-database and update-desktop-database on those folders when they are installed.
TZuordnungsErgebnis RegistriereEndungen(const QString &datenOrdner, const QString &dateiTyp,
                                        const QString &programmName, const QString &programmPfad);

// The user's data folder the association is written below (the generic data location).
QString ZuordnungsOrdner();
