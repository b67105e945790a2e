// The computing core of the module "Raummodul": the three component terms of a space curve
// k(t), a parameter surface k(u,v), a point sequence (an iterated map) or an attractor (three
// differential equations stepped with Euler's method), their parameters a..g, and the
// evaluation of one point, one map step or one Euler step. Nothing here draws.
//
// Every kind keeps its terms and numbers in a pair of consecutive records of Raumfunktionen:
//   kind 0 "Parameter"   records 45/46, head "k(t,a,b,c,d,e,f,g)="
//   kind 1 "Oberflächen" records 47/48, head "k(u,v,a,b,c,d,e,f,g)="
//   kind 2 "Folgen"      records 43/44, head "k(x,y,z,a,b,c,d,e,f,g)="
//   kind 3 "Attraktoren" records 41/42, same head as kind 2
// Record 1 (the lower index) holds the x term in Gleichung and the y term in Zustand, record 2
// the z term in Gleichung. Parameters: a avon, b bvon, c cvon, d abis, e bbis, f cbis, g cstep
// (all of record 1; the names come from the general function record and belong to the file
// format).
#pragma once

#include "formula/term_parser.h"

#include <functional>

// The kinds of objects (the tab index of the main window's page control PageControl1).
enum TRaumart : int { raParameter = 0, raOberflaechen = 1, raFolgen = 2, raAttraktoren = 3 };

// The current kind. The input panel registers where it is read (its page control); until it
// does, and in tests that register nothing, it is Plot3dSpeicher2.reserv[0], which mirrors it.
int Raumart();
// Registers the source of the current kind (an empty function unregisters it).
void SetzeRaumartQuelle(std::function<int()> quelle);

// The index of record 1 of the pair of a kind (45, 47, 43, 41); any other kind gives 41.
int RaumRecordIndex(int art);
// The head put before each term of a kind; any kind other than 0 and 1 takes "k(x,y,z,...)=".
QString RaumKopf(int art);

// The three parsed component terms and the eleven variable values handed to the evaluator
// (slot order as the head of the current kind; slot 10 is never set).
extern FUNKTIONRec RaumFunkX, RaumFunkY, RaumFunkZ;
extern FELD Raumvariablen;

// The Euler step width h of the attractor drawing, taken from record 41's Tstep by
// SetzeRaumparameter once per drawing (never from the text of the step-width edit, which may
// hold a rejected entry). A width that is no number, zero or negative makes every step undefined.
extern long double Raumschrittweite;

// Parses head + record[Index].Gleichung, head + record[Index].Zustand and
// head + record[Index+1].Gleichung into RaumFunkX, RaumFunkY, RaumFunkZ (all three are always
// parsed). True only when all three parse. An Index whose pair lies outside Raumfunktionen gives
// false and parses nothing.
bool AnalysiereRaumfunktion(int Index);

// Copies the start values and parameters of the pair at Index into Werte in the slot order of
// the current kind (kind 0: t a b c d e f g; kind 1: u v a .. g, v from record 2's avon; kinds
// 2 and 3: x y z a .. g, from Xvon, yvon, Tvon). Slots the kind does not use are left alone.
// A stored value that is no finite number gives 0 in its slot. For kind 3 it also takes
// Raumschrittweite from record 1's Tstep.
void SetzeRaumparameter(int Index, FELD &Werte);

// Evaluates RaumFunkX, RaumFunkY, RaumFunkZ at Werte by the current kind:
//  kinds 0 and 1: X, Y, Z receive the three values (an undefined one arrives as 0);
//    Definiert tells whether all three are defined;
//  kind 2: as kinds 0 and 1, and when defined slots 0..2 of Werte move to (X, Y, Z); the three
//    terms are all evaluated at the old point first;
//  kind 3: the values are the derivatives; with h = Raumschrittweite > 0 the point advances by
//    one Euler step and X, Y, Z receive the new point. When undefined, Werte, X, Y and Z keep
//    their previous values.
// A value that is not finite counts as undefined; no exception leaves this routine.
void BerechneRaumpunkt(FELD &Werte, long double &X, long double &Y, long double &Z, bool &Definiert);

// The remainder of a by b in 0..b-1 for positive b: (b + a mod b) mod b with a remainder that
// truncates toward zero. For b = 0 the result is 0.
int GibRestPositiv(int a, int b);
