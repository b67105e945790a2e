// The records of the oldest document format (.kvd): raw images of fixed-size records with
// texts as 256-byte short strings in the Windows-1252 code page. The converters copy an old
// image field by field into a current record; fields the old layout lacks keep whatever the
// target held. A view shorter than its layout reads the missing bytes as zero, so no
// converter can read outside its bytes or fail.
#pragma once

#include "document/record_types.h"

#include <QByteArrayView>
#include <QString>

// Sizes of the old layouts in bytes.
namespace AltGroesse {
inline constexpr qsizetype Kurzstring = 256;
inline constexpr qsizetype Schrift = 268;
inline constexpr qsizetype GraphikSpeicher = 1600;
inline constexpr qsizetype Form1Speicher = 3072;
inline constexpr qsizetype Alles = 4680;
inline constexpr qsizetype FunktionSpeicher = 584;
inline constexpr qsizetype Beschrift = 544;
inline constexpr qsizetype Gerade = 1292;
inline constexpr qsizetype Punkte = 1048;
inline constexpr qsizetype Flaeche = 1052;
inline constexpr qsizetype Reserve = 1368;
inline constexpr qsizetype Kreis = 1808;
} // namespace AltGroesse

// One byte of the Windows-1252 code page as a character (the five bytes the code page leaves
// unassigned map to the control characters of the same number).
QChar Windows1252Zeichen(unsigned char byte);

// A short string: a length byte L, then L characters in Windows-1252; the rest of its 256
// bytes is ignored.
QString LiesKurzstring(QByteArrayView bytes);

void ConvertOldSchrift(QByteArrayView alt, TSchrift &r);
void ConvertOldGraphikSpeicher(QByteArrayView alt, GraphikSpeicher &r);
void ConvertOldForm1Speicher(QByteArrayView alt, Form1Speicher &r);
void ConvertOldDocument(QByteArrayView alt, Alles &r);
void ConvertOldFunktionSpeicher(QByteArrayView alt, TFunktionSpeicher &r);
void ConvertOldBeschrift(QByteArrayView alt, TBeschrift &r);
void ConvertOldGerade(QByteArrayView alt, TGerade &r);
void ConvertOldPunkte(QByteArrayView alt, TPunkte &r);
void ConvertOldFlaeche(QByteArrayView alt, TFlaeche &r);
void ConvertOldReserve(QByteArrayView alt, TReserve &r);
void ConvertOldKreis(QByteArrayView alt, TKreis &r);

// Array converters: record i of the block into entry i of the target, counting from the
// target's first entry (entry 0 of the function array, entry 1 of the others).
void ConvertOldFunktionenArray(QByteArrayView block, TFunktionenArray &a); // 21 records
void ConvertOldBeschriftungsArray(QByteArrayView block, TBeschriftungsArray &a); // 36 records
void ConvertOldGeradeArray(QByteArrayView block, TGeradeArray &a);     // 20 records
void ConvertOldPunkteArray(QByteArrayView block, TPunkteArray &a);     // 20 records
void ConvertOldFlaechenArray(QByteArrayView block, TFlaechenArray &a); // 8 records
// The block holds 16 records; only the first 8 are converted, entries 9..16 keep their values.
void ConvertOldReserveArray(QByteArrayView block, TReserveArray &a);
// The records the block holds (at most 16), each into the entry of its number.
void ConvertOldKreisArray(QByteArrayView block, TKreisArray &a);
