// The designer tree `Baumdiagramm2` as plain data: its defaults, the four templates of the list
// "Vorlage", the path table (`BerechneBaum2` with `FuegePfadEin`) and the current node. No
// widgets: the page "Baum" (designer_page.h) and the painter work on what these write.
#pragma once

#include "document/designer_tree_record.h"

// TForm1.SetzeZurueckBaum2 on a record: the default tree of three stages (the fields of the
// urn, the fonts and DickeKnoten keep their values).
void SetzeBaum2Vorgaben(TBaumDiagramm &b);

// The templates 1..4 of `ComboAuswahl` (SetzeVorlage1 .. SetzeVorlage4); nothing for another
// number.
void SetzeVorlage(TBaumDiagramm &b, int nummer);

// Recomputes `Anzahlkinder` of every node, `Pfadegesamt` and `Pfadfeld` ([stage][path], paths
// from 1 in the order of the leaves; -1 where a path ended above the stage). Nothing for an
// empty tree. A node that breaks the parent order and finds no column is left out. A tree whose
// parents stand in order (every tree the designer builds) takes one walk, linear in the table;
// only a damaged one falls back to inserting its early ends one by one.
void BerechneBaum2(TBaumDiagramm &b);

// Inserts `wert` into row `zeile` of the path table at column `spalte`, shifting the entries
// up to column Pfadegesamt - 1 one place right (the last one drops out); nothing for column 0
// or a place outside the table.
void FuegePfadEin(TBaumDiagramm &b, int zeile, int spalte, int wert);

// The node `knoten` of stage `stufe` exists (stage 0..11, 1 <= knoten <= its count).
bool KnotenGibtEs(const TBaumDiagramm &b, int stufe, int knoten);
// The current node (Stufeindex, Knotenindex), or null.
TKnoten *AktuellerKnoten(TBaumDiagramm &b);
