// The text table `Sprachtexte`: every caption, hint, message and help address of the user
// interface, by entry number, filled from the German or the English language list.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int SprachtexteAnzahl = 2202;   // entries 0..2201
inline constexpr int SprachlistenZeilen = 2200;  // lines of each language list

// The table. Entries 2200 and 2201 always stay empty.
extern std::array<QString, SprachtexteAnzahl> Sprachtexte;

// Entry `nummer`, or an empty text outside 0..2201.
QString Sprachtext(int nummer);

// The language list for a `Sprache` value of the settings: 1 English, any other value German.
// Without an English list the German one is returned.
QStringList LiesSprachliste(int sprache);

// Splits a UTF-8 list into its lines (LF or CR LF; the final line end ends the last line).
QStringList ZerlegeSprachliste(const QByteArray &utf8);

// Copies line i of `liste` into entry i; entries beyond the list keep their values. Addresses
// under the default help base get the configured base.
void FuelleSprachtexte(const QStringList &liste);

// Fills the table for a `Sprache` value and sets the decimal separator to the first
// character of entry 9 (',' German, '.' English).
void WaehleSprache(int sprache);
// Installs Qt's German translation for every language but English (1), or removes it.
void SetzeQtSprache(int sprache);

// The base of the help addresses of the language lists, and its default.
inline constexpr const char *StandardHilfeBasisAdresse = "https://hilfe.schulmathe.invalid";
// The configured base: the environment variable SCHULMATHE_HELP_BASE when it holds an
// http or https address, else the default.
QString HilfeBasisAdresse();
// Sets the base for the following fills (an empty text restores the default).
void SetzeHilfeBasisAdresse(const QString &basis);

// Replaces the first foreign decimal separator of `text` by the current one: the first '.'
// by ',' while the separator is ',', else the first ',' by '.'.
void SwapDecimalSeparator(QString &text);
