// The settings record `Einstellungen`: every user option that outlives a run, stored as a raw
// 152-byte little-endian image in the per-user settings file "schulmathe70b.dat".
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// Every field of the record, declared once: F(type, name, byte offset, default when no file
// exists). Booleans take one byte (non-zero reads as true, written as 1), integers are signed
// 32-bit, the unit is an IEEE double. Bytes not listed are reserved and kept as read.
#define SCHULMATHE_EINSTELLUNGSFELDER(F)        \
    F(bool, WertetabelleZeigen, 3, 0)           \
    F(bool, Weiterarbeiten, 4, 0)               \
    F(bool, EigeneVorlage, 5, 0)                \
    F(bool, Modul3DGeometrie, 6, 0)             \
    F(bool, GeometrieEinfach, 7, 1)             \
    F(bool, OhneBeendenDialog, 8, 0)            \
    F(std::int32_t, LetztesModul, 20, 0)        \
    F(std::int32_t, RaummodulAktiv, 24, 0)      \
    F(std::int32_t, Sprache, 28, 0)             \
    F(double, Masseinheit, 64, 0.0)             \
    F(std::int32_t, GrafikGross, 72, 0)         \
    F(std::int32_t, Deckkraft, 76, 240)         \
    F(std::int32_t, DockingAus, 80, 0)          \
    F(std::int32_t, Menueleiste, 84, 0)         \
    F(std::int32_t, LetzterFraktaltyp, 88, 0)   \
    F(bool, TonAus, 128, 0)                     \
    F(bool, TippsAus, 129, 0)                   \
    F(bool, ModulGeometrie, 130, 0)             \
    F(bool, ModulGeometrieRaum, 131, 0)         \
    F(bool, GeodreieckAus, 132, 0)              \
    F(bool, ModulFraktale, 133, 0)              \
    F(bool, NurRechtsklickMenue, 134, 0)        \
    F(std::int32_t, TouchModus, 140, 0)

// The settings record. A default-constructed record holds the values in effect when no
// settings file exists (GrafikGross is computed by the start-up from the screen).
struct TEinstellungen {
    static constexpr int Groesse = 152;

#define SCHULMATHE_EINSTELLUNG_MEMBER(typ, name, offset, standard) typ name = typ(standard);
    SCHULMATHE_EINSTELLUNGSFELDER(SCHULMATHE_EINSTELLUNG_MEMBER)
#undef SCHULMATHE_EINSTELLUNG_MEMBER

    // The whole image as last read; the writer starts from it, so reserved bytes survive.
    std::array<std::uint8_t, Groesse> Rohbild{};
};

// The program's settings, read once at start and saved after every option change.
extern TEinstellungen Einstellungen;

// Reads a record from the first 152 bytes of `daten` (a longer image is cut there). Fields
// start from zero, as in the original zero-filled record, not from the missing-file defaults.
// A shorter image reads as if zeros filled it up (the loader reports a short file itself).
TEinstellungen LiesEinstellungen(const QByteArray &daten);

// The 152-byte image of `e`: its reserved bytes as read, its fields written over them.
QByteArray SchreibeEinstellungen(const TEinstellungen &e);

// The alpha of the tool windows: the stored value, 0 read as 240.
int WirksameDeckkraft(const TEinstellungen &e);

// The per-user folder of the program's own files ("<generic data>/schulmathe", no trailing
// separator; empty when the system names no data folder). Tests redirect it with
// SetzeEinstellungsOrdner.
QString EinstellungsOrdner();
// Replaces the folder for the rest of the run; an empty text restores the standard folder.
void SetzeEinstellungsOrdner(const QString &ordner);

// File names in that folder.
inline constexpr const char *EinstellungsDateiName = "schulmathe70b.dat";
inline constexpr const char *FortsetzungsDateiName = "schulmathe70.dat";
inline constexpr const char *VorlageDateiName = "schulmathe80.dat";
inline constexpr const char *ErststartDateiName = "schulmathe1.dat";

// Creates that folder with its missing parents; false when it cannot be made.
bool ErzeugeEinstellungsOrdner();

// Full path of a file of that folder (empty without a folder).
QString EinstellungsPfad(const char *dateiname);

enum class EinstellungsDateiZustand {
    Fehlt,       // no settings file: the defaults stay
    Gelesen,     // read
    Unlesbar,    // could not be opened or shorter than 152 bytes: the defaults stay
};

// Reads the settings file into `Einstellungen`. When it is missing or unreadable the record
// gets the defaults of a missing file; an unreadable file is reported once to the user.
EinstellungsDateiZustand LadeEinstellungen();

// Writes `Einstellungen` to the settings file atomically, creating the folder when needed.
// Returns false when the folder or the file could not be written; the record in memory stays.
bool SchreibeEinstellungsdatei();

// The settings writer behind every option change: processes pending events, then writes the
// file; a failure is reported to the user once per run (entries 757 and 221).
void SpeichereEinstellung();

// Reports a failed write of the settings file (entries 757 and 221), at most once per run.
void MeldeEinstellungsFehler();

// Whether the enlarged presentation stays on after the stored value was read: off when the
// work area is narrower than 1270 pixels, or when the screen has more than 105 dots per inch
// and the work area is narrower than 1367 pixels.
int GrafikGrossNachDatei(int gespeichert, int arbeitsBreite, int dpi);

// The enlarged presentation without a settings file: as above, and also off when the main
// window's height times 1.225 minus 5 exceeds the work-area height.
int GrafikGrossOhneDatei(int arbeitsBreite, int arbeitsHoehe, int dpi, int fensterHoehe);
