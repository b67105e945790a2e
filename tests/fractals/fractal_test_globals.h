// The globals the fractal window tests change, kept before each test and restored after it:
// the document, the working palette and colour modes, the type, the start-up flag, the change
// ring, the settings (in a folder of their own), the texts (German) and the separator, the
// editor's parser flag and the working formula objects; messages are collected in `meldungen`.
#pragma once

#include "document/document_globals.h"
#include "formula/complex_parser.h"
#include "formula/function_object.h"
#include "fractals/fractal_panels.h"
#include "fractals/fractal_ring.h"
#include "fractals/fractal_settings.h"
#include "platform/bitmap.h"
#include "platform/core/numbers.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/splash_screen.h"
#include "shell/text_table.h"
#include "fractals/complex_formula_editor.h"
#include "fractals/fractal_info_table.h"
#include "fractals/lyapunov_formula_editor.h"
#include "fractals/third_parameter_window.h"
#include "fractals/fractal_module.h"
#include "support/both_windows.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module_tab_set.h"

#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <vector>

// The last fractal picture (Fraktalbitmap) outlives the windows: a new graph window shows it
// again, so a test that draws restores it, or removes it when there was none.
class TFraktalbildSicherung
{
public:
    void Merke()
    {
        vorhanden_ = Fraktalbitmap != nullptr;
        bild_ = vorhanden_ ? Fraktalbitmap->Image() : QImage();
    }
    void StelleWiederHer()
    {
        if (vorhanden_ && Fraktalbitmap) {
            Fraktalbitmap->Assign(bild_);
        } else if (!vorhanden_) {
            delete Fraktalbitmap;
            Fraktalbitmap = nullptr;
        }
    }

private:
    bool vorhanden_ = false;
    QImage bild_;
};

class FraktalTestglobale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dokument = Dokument;
        farben = Fraktalfarben;
        aussen = FarbmodusAussen;
        innen = FarbmodusInnen;
        modus = Modusnummer;
        splash = SplashBeendet;
        ring = Fraktalaenderungen;
        einstellungen = Einstellungen;
        texte = Sprachtexte;
        trenner = DecimalSeparator();
        funk = parserfunk;
        fraktalbild.Merke();
        for (TFunktion *f : Arbeitsobjekte())
            if (f)
                objekte.push_back(*f);
        SetzeEinstellungsOrdner(ordner.path());
        WaehleSprache(0);
        SetzeInfoAnzeige([this](const QString &titel, const QString &text) {
            meldungen.append(titel + QLatin1Char('|') + text);
        });
    }
    void TearDown() override
    {
        if (Fraktalparser)
            Fraktalparser->ParseC(QStringLiteral("z^2+a+c"));
        std::size_t i = 0;
        for (TFunktion *f : Arbeitsobjekte())
            if (f && i < objekte.size())
                *f = objekte[i++];
        SetzeInfoAnzeige({});
        SetzeEinstellungsOrdner(QString());
        Sprachtexte = texte;
        SetDecimalSeparator(trenner);
        Einstellungen = einstellungen;
        Fraktalaenderungen = ring;
        Dokument = dokument;
        Fraktalfarben = farben;
        FarbmodusAussen = aussen;
        FarbmodusInnen = innen;
        Modusnummer = modus;
        SplashBeendet = splash;
        parserfunk = funk;
        fraktalbild.StelleWiederHer();
    }

    QStringList meldungen;

private:
    static std::array<TFunktion *, 6> Arbeitsobjekte()
    {
        return {FunktionXneu, FunktionYneu, FunktionXneuPruef, FunktionYneuPruef, FunktionLjapF, FunktionLjapG};
    }

    QTemporaryDir ordner;
    TDokument dokument;
    std::array<unsigned, 14> farben{};
    int aussen = 0, innen = 0, modus = 0;
    bool splash = false, funk = true;
    TMerkRecord ring;
    TEinstellungen einstellungen;
    std::array<QString, SprachtexteAnzahl> texte;
    QChar trenner;
    std::vector<TFunktion> objekte;
    TFraktalbildSicherung fraktalbild;
};

// Both windows in the module "Fraktale" with the info table, as the program starts them, on the
// Mandelbrot-type set; only previews are drawn. A fixture that needs more windows creates them
// in ErzeugeZusatzfenster, before the fractal controls look for them.
class FraktalFenstertest : public FraktalTestglobale
{
protected:
    void SetUp() override
    {
        FraktalTestglobale::SetUp();
        ErzeugeBeideFenster(true);
        ErzeugeForm36();
        ErzeugeZusatzfenster();
        for (int nummer : {41, 42, 43})
            FraktalInit(nummer, false);
        Fraktalaenderungen = MerkReserve;
        SplashBeendet = false;
        Form1->TabSet1->setCurrentIndex(6);
        ErzeugeFraktalsteuerelemente();
        Reiter()->setCurrentIndex(0);
        TabControl1Change();
    }
    void TearDown() override
    {
        LoescheZusatzfenster();
        delete Form36;
        LoescheBeideFenster();
        FraktalTestglobale::TearDown();
    }
    virtual void ErzeugeZusatzfenster() {}
    virtual void LoescheZusatzfenster() {}

    static QTabBar *Reiter() { return Fraktalelement<QTabBar>("TabControl1"); }
    static QLineEdit *Haupt(const char *name) { return Fraktalelement<QLineEdit>(name); }
    static QLineEdit *Grafik(const char *name) { return GibElement<QLineEdit>(Graphik, name); }
};

// The same with the complex-formula editor, the Lyapunov map editor and the third-parameter
// window, as the program starts them: examples of the editors' formulas go through them.
class FraktalEditortest : public FraktalFenstertest
{
protected:
    void ErzeugeZusatzfenster() override
    {
        ErzeugeForm35();
        ErzeugeForm38();
        ErzeugeLjapDlg();
    }
    void LoescheZusatzfenster() override
    {
        delete LjapDlg;
        delete Form38;
        delete Form35;
    }
};
