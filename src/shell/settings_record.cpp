/*
 * Translates the settings between the typed global record Einstellungen and a fixed byte image,
 * and moves that image to and from the settings file. One field list drives reading, writing and
 * the compile-time bounds check, so they cannot drift apart. Loading puts the defaults in first
 * and replaces them only after a full image was read. The file paths come from one folder
 * function, which a caller can redirect.
 */
#include "shell/settings_record.h"

#include "platform/pending_messages.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <type_traits>

TEinstellungen Einstellungen;

namespace {

QString &OrdnerUeberschreibung()
{
    static QString ordner;
    return ordner;
}

// Picks the decoding by the field's type at compile time; a type other than bool, std::int32_t or
// double stops the build. SchreibeFeld is the exact counterpart, so a new type needs a branch in
// both.
template <typename T>
void LiesFeld(const std::array<std::uint8_t, TEinstellungen::Groesse> &bild, int offset, T &feld)
{
    const std::uint8_t *p = bild.data() + offset;
    if constexpr (std::is_same_v<T, bool>) {
        feld = *p != 0;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        feld = qFromLittleEndian<std::int32_t>(p);
    } else {
        static_assert(std::is_same_v<T, double>);
        const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(p);
        std::memcpy(&feld, &bits, sizeof feld);
    }
}

template <typename T>
void SchreibeFeld(std::array<std::uint8_t, TEinstellungen::Groesse> &bild, int offset, const T &feld)
{
    std::uint8_t *p = bild.data() + offset;
    if constexpr (std::is_same_v<T, bool>) {
        *p = feld ? 1 : 0;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        qToLittleEndian<std::int32_t>(feld, p);
    } else {
        static_assert(std::is_same_v<T, double>);
        std::uint64_t bits;
        std::memcpy(&bits, &feld, sizeof bits);
        qToLittleEndian<std::uint64_t>(bits, p);
    }
}

// Every field must lie inside the record.
#define SCHULMATHE_EINSTELLUNG_PRUEFE(typ, name, offset, standard)                                 \
    static_assert((offset) >= 0 && (offset) + (std::is_same_v<typ, bool> ? 1 : int(sizeof(typ))) \
                                       <= TEinstellungen::Groesse);
// Masseinheit at offset 64 takes 8 bytes and ends at 72, where GrafikGross begins. Only the outer
// bounds are tested here, so a new offset must be compared with its neighbours by hand.
SCHULMATHE_EINSTELLUNGSFELDER(SCHULMATHE_EINSTELLUNG_PRUEFE)
#undef SCHULMATHE_EINSTELLUNG_PRUEFE

} // namespace

TEinstellungen LiesEinstellungen(const QByteArray &daten)
{
    TEinstellungen e;
    e.Rohbild.fill(0);
    // The smaller size guards both ends: 200 bytes are cut to 152, and after 100 bytes the last 52
    // places stay zero.
    std::memcpy(e.Rohbild.data(), daten.constData(),
                std::size_t(std::min<qsizetype>(daten.size(), TEinstellungen::Groesse)));
#define SCHULMATHE_EINSTELLUNG_LIES(typ, name, offset, standard) LiesFeld(e.Rohbild, offset, e.name);
    SCHULMATHE_EINSTELLUNGSFELDER(SCHULMATHE_EINSTELLUNG_LIES)
#undef SCHULMATHE_EINSTELLUNG_LIES
    return e;
}

QByteArray SchreibeEinstellungen(const TEinstellungen &e)
{
    std::array<std::uint8_t, TEinstellungen::Groesse> bild = e.Rohbild;
#define SCHULMATHE_EINSTELLUNG_SCHREIB(typ, name, offset, standard) SchreibeFeld(bild, offset, e.name);
    SCHULMATHE_EINSTELLUNGSFELDER(SCHULMATHE_EINSTELLUNG_SCHREIB)
#undef SCHULMATHE_EINSTELLUNG_SCHREIB
    return QByteArray(reinterpret_cast<const char *>(bild.data()), TEinstellungen::Groesse);
}

int WirksameDeckkraft(const TEinstellungen &e)
{
    // An image that never had bytes 76 to 79 set reads as 0 here; taken as an alpha, that would
    // make a window invisible.
    return e.Deckkraft == 0 ? 240 : e.Deckkraft;
}

QString EinstellungsOrdner()
{
    if (!OrdnerUeberschreibung().isEmpty())
        return OrdnerUeberschreibung();
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (basis.isEmpty())
        return {};
    return basis + QStringLiteral("/schulmathe");
}

void SetzeEinstellungsOrdner(const QString &ordner)
{
    OrdnerUeberschreibung() = ordner;
}

bool ErzeugeEinstellungsOrdner()
{
    const QString ordner = EinstellungsOrdner();
    // mkpath also returns true for a folder that already exists, so this can run before every
    // write.
    return !ordner.isEmpty() && QDir().mkpath(ordner);
}

QString EinstellungsPfad(const char *dateiname)
{
    if (EinstellungsOrdner().isEmpty())
        return {};
    return EinstellungsOrdner() + QLatin1Char('/') + QString::fromLatin1(dateiname);
}

EinstellungsDateiZustand LadeEinstellungen()
{
    Einstellungen = TEinstellungen();
    QFile datei(EinstellungsPfad(EinstellungsDateiName));
    // Without a folder the path is empty and counts as a missing file too.
    if (!datei.exists())
        return EinstellungsDateiZustand::Fehlt;
    QByteArray daten;
    if (datei.open(QIODevice::ReadOnly))
        daten = datei.read(TEinstellungen::Groesse);
    // A failed open leaves daten empty and ends here as well.
    if (daten.size() < TEinstellungen::Groesse) {
        // The defaults of a missing file stay; the next option change writes a good file.
        // The file is read before the table is filled: then the texts come from the list of
        // the default language.
        QStringList texte(Sprachtexte.begin(), Sprachtexte.end());
        // An empty entry 757 is the sign that the table is not filled yet.
        if (texte[757].isEmpty())
            texte = LiesSprachliste(Einstellungen.Sprache);
        const auto text = [&texte](int nummer) { return nummer < texte.size() ? texte[nummer] : QString(); };
        ZeigeInfoEinmal(QStringLiteral("Einstellungen lesen"), text(757),
                        text(327) + QStringLiteral(": ") + text(71));
        return EinstellungsDateiZustand::Unlesbar;
    }
    Einstellungen = LiesEinstellungen(daten);
    return EinstellungsDateiZustand::Gelesen;
}

bool SchreibeEinstellungsdatei()
{
    if (!ErzeugeEinstellungsOrdner())
        return false;
    // The data goes to a temporary file that replaces the old one only in commit(), so a failed
    // write leaves the earlier settings intact.
    QSaveFile datei(EinstellungsPfad(EinstellungsDateiName));
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bild = SchreibeEinstellungen(Einstellungen);
    if (datei.write(bild) != bild.size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

void MeldeEinstellungsFehler()
{
    ZeigeInfoEinmal(QStringLiteral("Einstellungen schreiben"), Sprachtext(757), Sprachtext(221));
}

void SpeichereEinstellung()
{
    // Events run before the image is built, so a change they make to the record goes into the same
    // file.
    VerarbeiteNachrichten();
    if (!SchreibeEinstellungsdatei())
        MeldeEinstellungsFehler();
}

int GrafikGrossNachDatei(int gespeichert, int arbeitsBreite, int dpi)
{
    if (gespeichert == 1 && arbeitsBreite < 1270)
        return 0;
    // At 1366 pixels a stored 1 becomes 0 with 120 dpi but is kept with 96 dpi.
    if (dpi > 105 && arbeitsBreite < 1367)
        return 0;
    return gespeichert;
}

int GrafikGrossOhneDatei(int arbeitsBreite, int arbeitsHoehe, int dpi, int fensterHoehe)
{
    if (arbeitsBreite < 1270)
        return 0;
    if (dpi > 105 && arbeitsBreite < 1367)
        return 0;
    // A window 650 high needs 650 * 1.225 - 5 = 791.25 pixels: too much for a work area of 790,
    // but not for 800.
    if (fensterHoehe * 1.225 - 5 > arbeitsHoehe)
        return 0;
    return 1;
}
