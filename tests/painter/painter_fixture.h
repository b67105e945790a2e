// Helpers of the painter tests: thirteen function rows and a second function without any
// window, a fresh document, and a drawing context on a bitmap at a pinned density.
#pragma once

#include "../axes/painting_fixture.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "painter/drawing_context.h"
#include "platform/bitmap.h"
#include "functions/function_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class PainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TBitmap::SetDefaultDpi(96);
        // The document is too large for the stack: copy an empty one kept on the heap.
        static const TDokument *const leer = new TDokument();
        Dokument = *leer;
        // The rows of the program (created by window tests that ran before) come back after
        // the test.
        vorherZeilen_ = Funktionszeilen;
        vorherZweit_ = Zweitfunktion;
        for (int i = 1; i <= 13; ++i) {
            zeilen_[i] = std::make_unique<TFunktion>();
            Funktionszeilen[std::size_t(i)] = zeilen_[i].get();
        }
        zweit_ = std::make_unique<TFunktion>();
        Zweitfunktion = zweit_.get();
        Funktionsnummer = 1;
        AktuelleFunktion = Funktionszeilen[1];
        // Every row starts hidden, so a test draws only the rows it sets up.
        for (int i = 1; i <= 9; ++i)
            Zeile(i).SetzeChecked(false);
        Fenster(-10, 10, 10, -10, 200, 200);
    }
    void TearDown() override
    {
        Funktionszeilen = vorherZeilen_;
        AktuelleFunktion = Funktionszeilen[1];
        Zweitfunktion = vorherZweit_;
    }

    TFunktion &Zeile(int i) { return *zeilen_[i]; }

    std::array<TFunktion *, 14> vorherZeilen_{};
    TFunktion *vorherZweit_ = nullptr;

    // A visible row with this equation, kind, style and colours.
    TFunktion &Setze(int i, const QString &gleichung, int art = 0, int stil = 0,
                     TColor farbe = 0x0000FF, TColor farbe2 = 0xFF0000)
    {
        TFunktion &f = Zeile(i);
        f.SetzeGleichung(gleichung);
        f.SetzeChecked(true);
        f.SetzeStaerke(stil);
        f.SetzeFarbe(farbe);
        f.SetzeFarbe2(farbe2);
        f.SetzeZustand(gleichung.indexOf(QLatin1Char(',')) >= 0
                               && gleichung.indexOf(QLatin1Char(')')) > gleichung.indexOf(QLatin1Char(','))
                           ? QStringLiteral(" Funktionenschar ")
                           : QStringLiteral(" Funktion "));
        Funktionsspeicher[i].id = art;
        return f;
    }

    // A view of u1..u2 by v2..v1 on a picture of (rechts + 1) x (unten + 1) pixels.
    void Fenster(int u1, int u2, int v1, int v2, int rechts, int unten)
    {
        massstab_ = Massstab(u1, u2, v1, v2, rechts, unten);
        bild_ = std::make_unique<TBitmap>(rechts + 1, unten + 1);
    }

    // A context of the screen scale for pass 0 (or pass 1) on the test bitmap.
    TZeichenkontext &Kontext(bool durchgang = false)
    {
        const double xf = double(massstab_.rechts) / (massstab_.u2 - massstab_.u1);
        const double yf = double(massstab_.unten) / (massstab_.v1 - massstab_.v2);
        kontext_ = std::make_unique<TZeichenkontext>(bild_->Canvas, massstab_, einstellungen_,
                                                     false, xf, yf, 0, 0, durchgang);
        kontext_->Stiftprotokoll = &schritte_;
        return *kontext_;
    }

    const QImage &Bild() { return bild_->Image(); }

    TMassstab massstab_;
    TMalEinstellungen einstellungen_;
    std::unique_ptr<TBitmap> bild_;
    std::unique_ptr<TZeichenkontext> kontext_;
    std::vector<TStiftschritt> schritte_;

private:
    std::unique_ptr<TFunktion> zeilen_[14];
    std::unique_ptr<TFunktion> zweit_;
};
