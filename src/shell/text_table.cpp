/*
 * Loads the numbered interface texts of a language and keeps them in one shared array, together
 * with the settings that depend on the language. WaehleSprache drives it: it switches Qt's own
 * translation, reads and splits the list, fills the array and then takes the decimal separator
 * from it. The help base address is worked into the texts while they are filled, so it must be set
 * before the language is chosen.
 */
#include "shell/text_table.h"

#include "platform/core/numbers.h"
#include "shell/help_link.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

std::array<QString, SprachtexteAnzahl> Sprachtexte;

// The language lists are compiled into this library; a static library needs the resource
// registered explicitly.
static void RegistriereSprachlisten()
{
    // The static initialiser runs once, however often lists are read. The function stands outside
    // the unnamed namespace because Q_INIT_RESOURCE cannot be used inside one.
    static const bool registriert = [] {
        Q_INIT_RESOURCE(languages);
        return true;
    }();
    (void)registriert;
}

namespace {

// A static inside a function is built on first use, so it is ready even for callers that run
// during static initialisation.
QString &KonfigurierteHilfeBasis()
{
    static QString basis;
    return basis;
}

} // namespace

QString Sprachtext(int nummer)
{
    if (nummer < 0 || nummer >= SprachtexteAnzahl)
        return {};
    return Sprachtexte[static_cast<std::size_t>(nummer)];
}

// The position of a line is its text number, so blank lines inside the list must stay; only the
// empty piece after a final line break is dropped. "a\r\n\r\nb\r\n" gives "a", "" and "b".
QStringList ZerlegeSprachliste(const QByteArray &utf8)
{
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QString &zeile : zeilen)
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
    return zeilen;
}

// Every number but 1 reads the German list, which also stands in when the English one cannot be
// opened. If that fails too, the result is empty and the array keeps its texts.
QStringList LiesSprachliste(int sprache)
{
    RegistriereSprachlisten();
    if (sprache == 1) {
        QFile englisch(QStringLiteral(":/lang/english.txt"));
        if (englisch.open(QIODevice::ReadOnly))
            return ZerlegeSprachliste(englisch.readAll());
    }
    QFile deutsch(QStringLiteral(":/lang/german.txt"));
    if (!deutsch.open(QIODevice::ReadOnly))
        return {};
    return ZerlegeSprachliste(deutsch.readAll());
}

// Entries past the end of a shorter list keep their former text; surplus lines are ignored.
void FuelleSprachtexte(const QStringList &liste)
{
    const QString standard = QString::fromLatin1(StandardHilfeBasisAdresse);
    const QString basis = HilfeBasisAdresse();
    const int anzahl = std::min<int>(liste.size(), SprachtexteAnzahl);
    for (int i = 0; i < anzahl; ++i) {
        QString eintrag = liste[i];
        if (basis != standard && eintrag.startsWith(standard))
            eintrag.replace(0, standard.size(), basis);
        Sprachtexte[static_cast<std::size_t>(i)] = eintrag;
    }
}

void SetzeQtSprache(int sprache)
{
    // Qt's own dialogs (file, colour, font, print) speak the interface language: German
    // for every language but English, from the Qt translations of the system.
    static QTranslator *uebersetzung = nullptr;
    if (!QCoreApplication::instance())
        return;
    // installTranslator does not take ownership, so the previous translator is removed and deleted
    // here before another can be installed.
    if (uebersetzung) {
        QCoreApplication::removeTranslator(uebersetzung);
        delete uebersetzung;
        uebersetzung = nullptr;
    }
    if (sprache == 1)
        return;
    auto *neu = new QTranslator;
    if (neu->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(neu);
        uebersetzung = neu;
    } else {
        delete neu;  // without the translations Qt's dialogs stay English
    }
}

void WaehleSprache(int sprache)
{
    SetzeQtSprache(sprache);
    FuelleSprachtexte(LiesSprachliste(sprache));
    // Entry 9 holds the separator and is readable only after the fill; if it is empty, the current
    // separator stays.
    const QString trenner = Sprachtext(9);
    if (!trenner.isEmpty())
        SetDecimalSeparator(trenner.at(0));
}

// A configured address wins and is returned unchanged; the environment value loses its trailing
// slashes and must pass IstWebAdresse, else the standard address applies.
QString HilfeBasisAdresse()
{
    if (!KonfigurierteHilfeBasis().isEmpty())
        return KonfigurierteHilfeBasis();
    QString umgebung = qEnvironmentVariable("SCHULMATHE_HELP_BASE");
    while (umgebung.endsWith(QLatin1Char('/')))
        umgebung.chop(1);
    if (IstWebAdresse(umgebung))
        return umgebung;
    return QString::fromLatin1(StandardHilfeBasisAdresse);
}

// An empty string withdraws the setting. Texts already filled keep the old address until the next
// fill.
void SetzeHilfeBasisAdresse(const QString &basis)
{
    KonfigurierteHilfeBasis() = basis;
}

// Replaces only the first foreign separator: with a comma in force, "1.5" becomes "1,5" and
// "1.5.2" becomes "1,5.2".
void SwapDecimalSeparator(QString &text)
{
    if (text.isEmpty())
        return;
    const bool komma = DecimalSeparator() == QLatin1Char(',');
    const QChar fremd = komma ? QLatin1Char('.') : QLatin1Char(',');
    const int stelle = text.indexOf(fremd);
    if (stelle >= 0)
        text[stelle] = komma ? QLatin1Char(',') : QLatin1Char('.');
}
