// The domain and parameter ranges of the current row: the seven range edits of the function
// panel, their twins in the graph window and the family panel, and the routine that shows a
// row's ranges without storing anything.
#include "windows/main_window.h"

#include "shell/services.h"

#include "document/document_globals.h"
#include "formula/function_object.h"
#include "formula/pi_fraction_text.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "functions/range_input.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "windows/control_table.h"
#include "windows/graph_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/row_settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using F = TForm1;

// The family panel's twins of the domain edits; the panel has no place for them yet.
const TSteuerelement<F, QLineEdit> kScharBereich[] = {
    {&F::Edit71, "Edit71", "GroupBox67", {4, 144, 44, 20}, nullptr},
    {&F::Edit70, "Edit70", "GroupBox67", {52, 144, 44, 20}, nullptr},
};

enum class TBereich { VonX, BisX, VonXPi, BisXPi, VonT, BisT, SchrittT };

constexpr TBereich kBereiche[] = {TBereich::VonX, TBereich::BisX, TBereich::VonXPi,
                                  TBereich::BisXPi, TBereich::VonT, TBereich::BisT,
                                  TBereich::SchrittT};

QLineEdit *Hauptedit(TForm1 &f, TBereich b)
{
    switch (b) {
    case TBereich::VonX: return f.Evonx;
    case TBereich::BisX: return f.Ebisx;
    case TBereich::VonXPi: return f.EvonxPi;
    case TBereich::BisXPi: return f.EbisxPi;
    case TBereich::VonT: return f.Evont;
    case TBereich::BisT: return f.Ebist;
    case TBereich::SchrittT: return f.Estept;
    }
    return nullptr;
}

// The twins that show the edit's text and colours: the graph window's edit and, for the
// domain, the family panel's.
std::array<QLineEdit *, 2> Zwillinge(TForm1 &f, TBereich b)
{
    TGraphik *g = Graphik;
    switch (b) {
    case TBereich::VonX: return {g ? g->Evonx : nullptr, f.Edit71};
    case TBereich::BisX: return {g ? g->Ebisx : nullptr, f.Edit70};
    case TBereich::VonXPi: return {g ? g->EvonXPi : nullptr, nullptr};
    case TBereich::BisXPi: return {g ? g->EbisxPi : nullptr, nullptr};
    case TBereich::VonT: return {g ? g->Evont : nullptr, nullptr};
    case TBereich::BisT: return {g ? g->Ebist : nullptr, nullptr};
    case TBereich::SchrittT: return {g ? g->Estept : nullptr, nullptr};
    }
    return {};
}

// Set while a text the user typed is passed on by code (a twin's forwarder, the separator
// correction, the clamp): such a change counts as the user's own.
bool weitergereicht = false;

void SchreibeWeiter(QLineEdit *edit, const QString &text)
{
    const bool vorher = weitergereicht;
    weitergereicht = true;
    edit->setText(text);
    weitergereicht = vorher;
}

// Writes a text without running the edit's change handler.
void ZeigeText(QLineEdit *edit, const QString &text)
{
    if (!edit || edit->text() == text)
        return;
    const QSignalBlocker sperre(edit);
    edit->setText(text);
    // A long number written by code shows its start; an edit being typed in keeps its caret.
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

// Shows a stored range value; a text that already shows it stays.
void ZeigeBereichswert(QLineEdit *edit, double wert)
{
    if (edit && !ZeigtBereichswert(edit->text(), wert))
        ZeigeText(edit, FormatierePiBruch(wert));
}

void Faerbe(QLineEdit *edit, TColor farbe)
{
    if (edit && GibHintergrund(edit) != farbe) {
        SetzeHintergrund(edit, farbe);
        edit->update();
    }
}

// The twins take the edit's text, font colour and background without running a handler.
void Spiegele(TForm1 &f, TBereich b)
{
    QLineEdit *edit = Hauptedit(f, b);
    for (QLineEdit *zwilling : Zwillinge(f, b)) {
        if (!zwilling)
            continue;
        ZeigeText(zwilling, edit->text());
        SetzeSchriftfarbe(zwilling, GibSchriftfarbe(edit));
        SetzeHintergrund(zwilling, GibHintergrund(edit));
    }
    if (b == TBereich::VonX || b == TBereich::BisX)
        Rufe(Dienste().SpiegeleZeilenbereich);
}

// A non-positive domain bound is marked where the x axis is logarithmic (kind tabs 0 and 4
// of the Funktionen module, the Daten module).
bool LogXVerbietet(TForm1 &f, double grenze)
{
    const int modul = f.TabSet1->currentIndex();
    const bool logx = Achsenreserve[15].Art == 1
                      && ((modul == mFunktionen && IstLogVertraeglich(f.TabControl3->currentIndex()))
                          || modul == mDaten);
    return logx && grenze <= 0;
}

void Speichere(TFunktion &fkt, TBereich b, double wert)
{
    switch (b) {
    case TBereich::VonX: fkt.SetzeXvon(wert); break;
    case TBereich::BisX: fkt.SetzeXbis(wert); break;
    case TBereich::VonXPi:
        SetzeBereichPi(Funktionsnummer, wert, GibBereichBisPi(Funktionsnummer));
        break;
    case TBereich::BisXPi:
        SetzeBereichPi(Funktionsnummer, GibBereichVonPi(Funktionsnummer), wert);
        break;
    case TBereich::VonT: fkt.SetzeTvon(wert); break;
    case TBereich::BisT: fkt.SetzeTbis(wert); break;
    case TBereich::SchrittT: fkt.SetzeTstep(wert); break;
    }
}

// The common handler of the seven range edits. Only what the user typed is stored: a text
// that code puts into the edit (row switch, document, overview, reset) shows a stored value,
// and reading its rounded display text back would change the row.
void Bereichsaenderung(TForm1 &f, TBereich b)
{
    QLineEdit *edit = Hauptedit(f, b);
    if (!edit || f.beispielmode || !AktuelleFunktion)
        return;
    const bool getippt = edit->isModified() || weitergereicht;
    const bool pi = b == TBereich::VonXPi || b == TBereich::BisXPi;
    // The separator of the other language; the rewritten text comes back through here. A
    // domain text that code shows keeps its separator ("31.5" of a document or an example):
    // it reads the same, and saving again writes it as it came.
    const bool korrigieren = getippt || pi;
    if (const std::optional<QString> neu = korrigieren ? KorrigiereTrenner(edit->text(), DecimalSeparator())
                                                       : std::nullopt) {
        if (getippt)
            SchreibeWeiter(edit, *neu);
        else
            edit->setText(*neu);
        edit->end(false);
        if (Graphik && Graphik->isMaximized())
            for (QLineEdit *zwilling : Zwillinge(f, b))
                if (zwilling)
                    zwilling->end(false);
        return;
    }
    TFunktion &fkt = *AktuelleFunktion;
    std::optional<double> wert;
    if (pi) {
        // Already a multiple of pi: plain numbers only.
        if (const std::optional<long double> zahl = TextToFloat(edit->text()))
            wert = double(*zahl);
    } else {
        wert = LiesZahl(edit->text());
    }
    if (!wert || !std::isfinite(*wert)) {
        edit->setProperty("Tag", 0);
        Faerbe(edit, FarbeUngueltig);
    } else if (getippt) {
        const bool bereich = b == TBereich::VonX || b == TBereich::BisX;
        if (bereich && f.TabControl3->currentIndex() == 2 && std::fabs(*wert) >= 10000) {
            // A parameter curve keeps its bounds within +-1000; the new text is stored by the
            // next pass.
            const double grenze = *wert >= 10000 ? 1000.0 : -1000.0;
            Speichere(fkt, b, grenze);
            SchreibeWeiter(edit, grenze > 0 ? QStringLiteral("1000") : QStringLiteral("-1000"));
            return;
        }
        if (b == TBereich::SchrittT && *wert <= 0) {
            // A family needs a positive step; 0 is ignored silently.
            if (*wert < 0)
                ZeigeInfo(Sprachtext(757), Sprachtext(156));
            Spiegele(f, b);
            return;
        }
        Speichere(fkt, b, *wert);
        edit->setProperty("Tag", 1);
        f.Edit1Change(edit);
        Faerbe(edit, FarbeGueltig);
    } else if (b != TBereich::SchrittT) {
        Faerbe(edit, FarbeGueltig);
    } else {
        // A shown step (a document's, an example's) is valid when the family draws with it: a
        // step that is not positive or gives more members than a slider has positions is not.
        Faerbe(edit, ScharschrittZeichenbar(fkt.GibTvon(), fkt.GibTbis(), *wert) ? FarbeGueltig : FarbeUngueltig);
    }
    if (b == TBereich::VonX && LogXVerbietet(f, fkt.GibXvon()))
        Faerbe(edit, FarbeUngueltig);
    if (b == TBereich::BisX && LogXVerbietet(f, fkt.GibXbis()))
        Faerbe(edit, FarbeUngueltig);
    Spiegele(f, b);
    if (b == TBereich::VonX) {
        SetzeSchriftfarbe(f.EditTAkut, GibSchriftfarbe(edit));
        SetzeSchriftfarbe(f.ComboBox14, GibSchriftfarbe(edit));
        if (Graphik) {
            SetzeSchriftfarbe(Graphik->EvonXPi, GibSchriftfarbe(edit));
            SetzeHintergrund(Graphik->EvonXPi, GibHintergrund(edit));
        }
    }
}

} // namespace

void SchreibeBereichseingabe(QLineEdit *ziel, const QString &text)
{
    if (ziel && ziel->text() != text)
        SchreibeWeiter(ziel, text);
}

void ReicheBereichstextWeiter(QLineEdit *zwilling, QLineEdit *ziel)
{
    // Only the user's typing in the twin goes on; texts that the main edit mirrored into it
    // are equal anyway.
    if (zwilling && zwilling->isModified())
        SchreibeBereichseingabe(ziel, zwilling->text());
}

void TForm1::ErzeugeBereichsfeld()
{
    ::ErzeugeSteuerelemente(this, kScharBereich);
    Edit71->setText(QStringLiteral("-20"));
    Edit70->setText(QStringLiteral("20"));
    Edit71->hide();
    Edit70->hide();
    const std::pair<QLineEdit *, void (TForm1::*)(QObject *)> bereiche[] = {
        {Evonx, &TForm1::EvonxChange},   {Ebisx, &TForm1::EbisxChange},
        {EvonxPi, &TForm1::EvonxPiChange}, {EbisxPi, &TForm1::EbisxPiChange},
        {Evont, &TForm1::EvontChange},   {Ebist, &TForm1::EbistChange},
        {Estept, &TForm1::EsteptChange}, {Edit71, &TForm1::Edit71Change},
        {Edit70, &TForm1::Edit70Change}};
    for (const auto &[edit, handler] : bereiche)
        connect(edit, &QLineEdit::textChanged, this,
                [this, e = edit, h = handler] { (this->*h)(e); });
}

void TForm1::ZeigeZeilenbereiche()
{
    if (!AktuelleFunktion)
        return;
    const TFunktion &f = *AktuelleFunktion;
    ZeigeBereichswert(Evonx, f.GibXvon());
    ZeigeBereichswert(Ebisx, f.GibXbis());
    ZeigeText(EvonxPi, FloatToTextGeneral(GibBereichVonPi(Funktionsnummer), 4, 2));
    ZeigeText(EbisxPi, FloatToTextGeneral(GibBereichBisPi(Funktionsnummer), 4, 2));
    ZeigeBereichswert(Evont, f.GibTvon());
    ZeigeBereichswert(Ebist, f.GibTbis());
    ZeigeBereichswert(Estept, f.GibTstep());
    // The domain edits now show stored values: a bound the log x axis forbids is pink, the
    // others valid (as typing them makes them).
    const std::pair<QLineEdit *, double> grenzen[] = {{Evonx, f.GibXvon()}, {Ebisx, f.GibXbis()}};
    for (const auto &[edit, grenze] : grenzen)
        if (LogXVerbietet(*this, grenze))
            Faerbe(edit, FarbeUngueltig);
        else if (GibHintergrund(edit) == FarbeUngueltig && LiesZahl(edit->text()))
            Faerbe(edit, FarbeGueltig);
    for (TBereich b : kBereiche)
        Spiegele(*this, b);
}

void TForm1::EvonxChange(QObject *) { Bereichsaenderung(*this, TBereich::VonX); }
void TForm1::EbisxChange(QObject *) { Bereichsaenderung(*this, TBereich::BisX); }
void TForm1::EvonxPiChange(QObject *) { Bereichsaenderung(*this, TBereich::VonXPi); }
void TForm1::EbisxPiChange(QObject *) { Bereichsaenderung(*this, TBereich::BisXPi); }
void TForm1::EvontChange(QObject *) { Bereichsaenderung(*this, TBereich::VonT); }
void TForm1::EbistChange(QObject *) { Bereichsaenderung(*this, TBereich::BisT); }
void TForm1::EsteptChange(QObject *) { Bereichsaenderung(*this, TBereich::SchrittT); }
// The x range edits of the slider box: pass their text on to the x range edits.
void TForm1::Edit71Change(QObject *) { ReicheBereichstextWeiter(Edit71, Evonx); }
void TForm1::Edit70Change(QObject *) { ReicheBereichstextWeiter(Edit70, Ebisx); }
