/*
 * Defines the program-wide document state once, with both integers starting at 0.
 */
#include "document/document_globals.h"

TDokument Dokument;
TFlagge Flagge;
TDatei Datei;
qint32 Dokumentmodul = 0;
int Beschriftungsnummer = 0;
TFunktionSpeicher FunktionPuffer;
TKnoten KnotenDesign;
TMerkRecord Fraktalaenderungen;
TMerkRecord MerkReserve;
