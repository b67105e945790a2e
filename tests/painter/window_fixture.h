// Main and graph window shown on the offscreen platform, with a fresh document and the
// settings file kept in a temporary folder.
#pragma once

#include "support/both_windows.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "platform/bitmap.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Whether the graph window's shown picture has this colour (QRgb without alpha) within one
// pixel of the world point (x, y).
inline bool GraphikZeigtBei(double x, double y, QRgb farbe)
{
    const TBildMassstab m = Graphik->BildschirmMassstab();
    const QPoint p(Graphik->GibBildX(x / Graphik->faktor, m), Graphik->GibBildY(y / Graphik->faktory, m));
    const QImage &bild = Graphik->PaintBox1->Angezeigt();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (bild.valid(p.x() + dx, p.y() + dy) && (bild.pixel(p.x() + dx, p.y() + dy) & 0xFFFFFF) == farbe)
                return true;
    return false;
}

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vorherDokument = Dokument;
        vorherEinstellungen = Einstellungen;
        SetzeEinstellungsOrdner(ordner.path());
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        TBitmap::SetDefaultDpi(96);
        static const TDokument *const leer = new TDokument();
        Dokument = *leer;
        ZeichnenErlaubt = true;
        Modusnummer = 1;
        ErzeugeBeideFenster(true);
    }
    void TearDown() override
    {
        LoescheBeideFenster();
        SetzeEinstellungsOrdner(QString());
        // Tests of other fixtures find the document and settings as they were.
        Dokument = vorherDokument;
        Einstellungen = vorherEinstellungen;
    }

    // Whether the shown picture has this colour (QRgb without alpha) within one pixel of the
    // world point (x, y).
    bool ZeigtBei(double x, double y, QRgb farbe) const { return GraphikZeigtBei(x, y, farbe); }

    // Pixels of the shown picture in this colour (QRgb without alpha).
    int Zaehle(QRgb farbe) const
    {
        const QImage &bild = Graphik->PaintBox1->Angezeigt();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += (bild.pixel(x, y) & 0xFFFFFF) == farbe;
        return n;
    }

    QTemporaryDir ordner;
    TDokument vorherDokument;
    TEinstellungen vorherEinstellungen;
};
