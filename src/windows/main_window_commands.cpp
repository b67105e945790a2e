/*
 * Carries out the main window's commands for drawing tools, printing, export, value tables and
 * dialogs. ErzeugeBefehle builds the buttons and connects them and the tool menu items to the
 * handlers, which read the window, Graphik and a few globals and pass work on through Rufe and the
 * entries of Dienste(). The free functions turn plain values into texts and job records, so the
 * rules for printing and export stay apart from the widgets. Modusnummer, Speicherseitezeigen and
 * Graphik->fraktaldruck are shared between handlers, and the order in which they are read and
 * reset matters.
 */
#include "windows/main_window_commands.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "shell/confirm_dialogs.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/tool_numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Each row holds the menu item's object name, the module to enter, the fractal type, the control
// to select in the graph window and whether I1Click presses it as a plain tool. A module of -1
// leaves the choice to GibMenueModul, and a fractal type of -1 means none. "J2", for example,
// enters module 6, selects tab 1, ticks "Julia1" and presses "SpeedButton22". A fractal type must
// stay within 0 to 2, because it also indexes kFraktalmenue.
constexpr TWerkzeugeintrag kWerkzeuge[] = {
    {"I1", 0, -1, "UrsprungButton", true},
    {"I2", 0, -1, "BeschriftButton", true},
    {"I4", 0, -1, "PunktButton", false},
    {"I3", 0, -1, "Senkrechtebutton", false},
    {"I8", 0, -1, "TangenteButton", false},
    {"I9", 0, -1, "NormaleButton", false},
    {"I10", 0, -1, "Tracebutton", false},
    {"I11", 0, -1, "Gerade2Menu", false},
    {"I12", 0, -1, "GeradeMenu", false},
    {"Sekante1", 0, -1, "Sekante1", false},
    {"I6", 0, -1, "Gerade3Menu", false},
    {"I7", 0, -1, "ParabelMenu", false},
    {"I7a", 0, -1, "NormalparabelMenu", false},
    {"I7b", 0, -1, "ParabeldurchdreiPunkte", false},
    {"I1b", -1, -1, "UrsprungButton", false},
    {"I2b", -1, -1, "BeschriftButton", false},
    {"I4b", -1, -1, "PunktButton", false},
    {"I5", -1, -1, "KreisButton", false},
    {"I1010", -1, -1, "Gerade1", false},
    {"I1020", -1, -1, "Strecke1", false},
    {"I1030", -1, -1, "Halbgerade1", false},
    {"I1040", -1, -1, "Vektor1", false},
    {"I1050", -1, -1, "Senkrechte1", false},
    {"I1055", -1, -1, "Parallele1", false},
    {"I1060", -1, -1, "Mittelsenkrechte1", false},
    {"I1070", -1, -1, "Mittelpunkt1", false},
    {"I2100", -1, -1, "WinkButton", false},
    {"I2200", -1, -1, "KreisbogButton", false},
    {"I2300", -1, -1, "Dreieck1", false},
    {"I2400", -1, -1, "Viereck1", false},
    {"I2500", -1, -1, "Vieleck1", false},
    {"I3100", -1, -1, "Geodreieck1", false},
    {"I3200", -1, -1, "Dreieckbauk1", false},
    {"I3300", -1, -1, "Viereckbauk1", false},
    {"M1", 6, 0, "SpeedButton21", false},
    {"M2", 6, 0, "SpeedButton22", false},
    {"M3", 6, 0, "SpeedButton26", false},
    {"J1", 6, 1, "SpeedButton21", false},
    {"J2", 6, 1, "SpeedButton22", false},
    {"L1", 6, 2, "SpeedButton21", false},
    {"L2", 6, 2, "SpeedButton22", false},
};

// The family submenu of a fractal type.
constexpr const char *kFraktalmenue[] = {"Mandel1", "Julia1", "Ljap1"};

// The tolerance is absolute and the bound itself is excluded: 3.1416 counts as pi, while 3.14 is
// about 0.0016 away and does not.
bool Nahe(double a, double b)
{
    return std::abs(a - b) < 0.001;
}

} // namespace

// Returns true only when this call has just shown the window, so callers can use the result to
// decide whether to set the focus. Hiding it and a null window both give false.
bool Umschalten(QWidget *fenster)
{
    if (!fenster)
        return false;
    if (fenster->isVisible()) {
        fenster->hide();
        return false;
    }
    // Set before show(), so code that runs while the window appears already finds the property.
    fenster->setProperty("geklickt", true);
    fenster->show();
    return true;
}

// Does nothing for a hidden window; it has to be shown first.
void Aktiviere(QWidget *fenster)
{
    if (!fenster || !fenster->isVisible())
        return;
    // Raising and activating concern the top-level window, so a widget embedded in another one is
    // replaced by the window around it.
    fenster = fenster->window();
    fenster->raise();
    fenster->activateWindow();
}

void Fokussiere(QWidget *fenster, const char *edit)
{
    Aktiviere(fenster);
    // A missing, hidden or disabled edit is passed over; the window has still been brought to the
    // front.
    if (auto *e = GibElement<QLineEdit>(fenster, edit); e && e->isVisible() && e->isEnabled()) {
        e->setFocus();
        // Puts the cursor behind the existing text without selecting it, so typing appends instead
        // of replacing.
        e->end(false);
    }
}

namespace {

// The neutral tool: no construction tool, origin button pressed, the tool selector run.
void NeutralesWerkzeug(QObject *)
{
    // Cleared before the selector below runs, so that it already finds no construction mode.
    // Callers that still need the old mode must read it before calling this.
    Modusnummer = mdKeiner;
    if (Graphik && Graphik->UrsprungButton)
        Graphik->UrsprungButton->setChecked(true);
    // setChecked does not emit clicked, so the selector has to be called explicitly.
    Rufe(Dienste().Graphik_TracebuttonClick);
}

// A missing menu item counts as off.
bool IstAn(QAction *a)
{
    return a && a->isChecked();
}

} // namespace

// Decides from the first two characters alone: "" and "0" give false, "1" and "12" give true, and
// "1 " with a space in second place gives false.
bool GitterlinienOptionSichtbar(const QString &linemode)
{
    // The empty test has to come first, because at(0) needs at least one character.
    if (linemode.isEmpty() || linemode.at(0) == QLatin1Char('0'))
        return false;
    return !(linemode.size() > 1 && linemode.at(1) == QLatin1Char(' '));
}

// Builds the caption of the value table. With an invalid equation it is text 155 and " ?", and the
// family part is dropped too. With a valid one the equation follows, and for a family with a valid
// parameter "a" and value "2" the text ends in "a=2".
QString GibWertetabellentext(const QString &gleichung, bool gleichungOK, bool schar,
                             bool parameterGueltig, const QString &parameter,
                             const QString &wert)
{
    if (!gleichungOK)
        return Sprachtext(155) + QStringLiteral(" ?");
    QString t = Sprachtext(155) + QLatin1Char(' ') + gleichung;
    if (schar && parameterGueltig)
        t += QStringLiteral("  ") + Sprachtext(154) + QStringLiteral("  ") + parameter
             + QLatin1Char('=') + wert;
    return t;
}

// Looks at entries 1 to 10; entry 0 is not examined. The comparison is with the exact texts "3",
// "4" and "5", so a differently written number such as "3.0" does not count.
bool HatSchraffiertenKreis()
{
    for (int k = 1; k <= 10; ++k) {
        const QString fuellung = Ellipsen[k].Radius;
        if (fuellung == QLatin1String("3") || fuellung == QLatin1String("4")
            || fuellung == QLatin1String("5"))
            return true;
    }
    return false;
}

// Works out the captions and visible options of the print dialog from the given state, apart from
// the texts it fetches with Sprachtext. Fractal mode is settled first and returns early; otherwise
// the geometry or table texts are chosen and then partly overridden for the data, 3D geometry and
// tree pages.
TDruckauftrag GibDruckauftrag(const TDrucklage &lage)
{
    TDruckauftrag a;
    // Set before the fractal branch because it holds for both paths.
    a.cb1Sichtbar = !(lage.modul == m3DGeometrie || lage.modul == mDaten || lage.baumseite);
    if (lage.fraktalmodus) {
        a.fraktal = true;
        a.cb4Text = Sprachtext(954);
        a.cb1Text = lage.deutsch ? QStringLiteral("mit ") + Sprachtext(953) : Sprachtext(953);
        a.titel = (lage.modul == m3DGeometrie || lage.baumseite) ? Sprachtext(1526)
                                                                 : Sprachtext(956);
        a.cb3Sichtbar = GitterlinienOptionSichtbar(lage.linemode);
        return a;
    }
    // From page index 2 on, stochastics prints with the value table texts even when the geometry
    // flag is set.
    const bool stochastikTabelle = lage.modul == mStochastik && lage.stochastikSeite >= 2;
    if (lage.geometrieFlag && !stochastikTabelle) {
        a.cb1Text = lage.deutsch ? QStringLiteral("mit ") + Sprachtext(130) : Sprachtext(130);
        a.cb4Text = Sprachtext(954);
        a.titel = Sprachtext(955);
    } else {
        a.cb1Text = lage.wertetabellentext;
        a.cb4Text = Sprachtext(566);
        a.titel = Sprachtext(362);
    }
    // These overrides must follow the branches above, which set the same fields. In the data
    // module with the geometry flag set, the title first becomes text 955 and ends as 1526, while
    // cb4Text keeps 954.
    if (lage.modul == mDaten || lage.modul == m3DGeometrie || lage.baumseite)
        a.titel = Sprachtext(1526);
    if (lage.baumseite)
        a.cb4Text = Sprachtext(954);
    a.cb3Sichtbar = GitterlinienOptionSichtbar(lage.linemode);
    return a;
}

// The table page is left out for 3D geometry, the space module and the tree pages. speicherseite
// is handed through unchanged.
TExportauftrag GibExportauftrag(int modul, bool baumseite, const QString &linemode, bool speicherseite)
{
    TExportauftrag a;
    a.tabellenseite = !(modul == m3DGeometrie || modul == mRaummodul || baumseite);
    a.cb3Sichtbar = GitterlinienOptionSichtbar(linemode);
    a.speicherseite = speicherseite;
    return a;
}

// Names the multiples of pi it knows and writes other values as numbers: 1.5708 gives "Pi/2" and
// 2.5 gives "2.5". The four values lie much further apart than the tolerance of Nahe, so the order
// of the tests does not affect the result.
QString GibEinheitstextY(double faktory)
{
    using std::numbers::pi;
    if (Nahe(faktory, pi))
        return QStringLiteral("Pi");
    if (Nahe(faktory, pi / 2))
        return QStringLiteral("Pi/2");
    if (Nahe(faktory, pi / 3))
        return QStringLiteral("Pi/3");
    if (Nahe(faktory, pi / 4))
        return QStringLiteral("Pi/4");
    return QString::number(faktory, 'g', 15);
}

// The slider position wins over the factor: at position 3 the result is "Pi/2" whatever faktor
// holds. Pi/4 has no position here and is recognised by value. At other positions a factor of pi
// is written out as a decimal number, unlike in GibEinheitstextY.
QString GibEinheitstextX(double faktor, int schieberstellung)
{
    switch (schieberstellung) {
    case 2: return QStringLiteral("Pi/3");
    case 3: return QStringLiteral("Pi/2");
    case 5: return QStringLiteral("Pi");
    default: break;
    }
    if (Nahe(faktor, std::numbers::pi / 4))
        return QStringLiteral("Pi/4");
    return QString::number(faktor, 'g', 15);
}

// The name must match exactly, including case. The pointer leads into the static table, so it
// stays valid and must not be deleted; an unknown name gives nullptr.
const TWerkzeugeintrag *GibWerkzeugeintrag(const QString &name)
{
    for (const TWerkzeugeintrag &e : kWerkzeuge)
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

// Keeps the current module if it is one of these three; from anywhere else the tool opens in
// mGeometrie.
int GibMenueModul(int modul)
{
    if (modul == mStochastik || modul == mGeometrie || modul == m3DGeometrie)
        return modul;
    return mGeometrie;
}

// --- the interactive tools menu ---

// A tool menu item: enters its module, selects its tool in the graph window and ticks the item.
void TForm1::I1Click(QObject *Sender)
{
    // The object name is the key into the table. A sender that is no QAction, or one whose name is
    // not listed, changes nothing.
    auto *eintrag = qobject_cast<QAction *>(Sender);
    const TWerkzeugeintrag *w = eintrag ? GibWerkzeugeintrag(eintrag->objectName()) : nullptr;
    if (!w)
        return;
    Hakenweg();
    eintrag->setChecked(true);
    if (w->fraktaltyp >= 0)
        SetzeMenueHaken({"Frak1", kFraktalmenue[w->fraktaltyp]}, true);
    // Zero is a real module number here, so the test is for negative values rather than for zero.
    const int modul = w->modul >= 0 ? w->modul : GibMenueModul();
    BetreteModul(modul, Sender);
    // Looked up in the graph window, not in the main window. The result may be null, and the casts
    // below then skip the button presses.
    QObject *werkzeug = Graphik ? GibElement<QObject>(Graphik, QLatin1String(w->werkzeug))
                                : nullptr;
    if (w->fraktaltyp >= 0) {
        if (auto *typ = GibElement<QTabBar>(this, QStringLiteral("TabControl1"))) {
            // The tab is set before the service is called, so the service meets the new type. The
            // explicit call also covers the case where this tab was already current and the tab
            // bar reports no change.
            typ->setCurrentIndex(w->fraktaltyp);
            Rufe(Dienste().TabControl1Change);
        }
        if (auto *knopf = qobject_cast<QAbstractButton *>(werkzeug))
            knopf->setChecked(true);
        Rufe(Dienste().Graphik_SpeedButton26Click, Sender);
    }
    // Set only in the rows "I1" and "I2". The other plain tools are not pressed here, merely
    // handed to Graphik_WaehleWerkzeug.
    if (w->druecken)
        if (auto *knopf = qobject_cast<QAbstractButton *>(werkzeug))
            knopf->setChecked(true);
    Rufe(Dienste().Graphik_WaehleWerkzeug, werkzeug);
    // Ticked a second time so that the item ends up ticked whatever the calls in between did to
    // the check marks.
    eintrag->setChecked(true);
}

// --- print and export ---

// Prints the graph, or what the current module and its page show.
void TForm1::SpeedButton1Click(QObject *Sender)
{
    // Three outcomes are possible: direct printing for the 3D views, the copy dialog for hatched
    // circles, and otherwise the print dialog, for fractals with their own texts. Each path leaves
    // fraktaldruck false at its end.
    const int modul = TabSet1->currentIndex();
    // Page indexes 0 and 1 of the stochastics module are the tree pages. The pointer is tested
    // before it is used, so a missing page control means no tree page.
    const bool baumseite = modul == mStochastik && PageControlStochU1
                           && PageControlStochU1->currentIndex() <= 1;
    // The 3D views print at once.
    if ((modul == mFunktionen && ksid4 && ksid4->isChecked()) || modul == mRaummodul) {
        Rufe(Dienste().Graphik_BDruckClick);
        if (Graphik)
            Graphik->fraktaldruck = false;
        return;
    }
    TDrucklage lage;
    lage.modul = modul;
    lage.baumseite = baumseite;
    lage.geometrieFlag = Einstellungen.ModulGeometrie;
    lage.deutsch = IstAn(GibElement<QAction>(this, QStringLiteral("deutsch1")));
    // A range test, so it relies on the fractal modes lying side by side between these two
    // constants.
    lage.fraktalmodus = Modusnummer >= mdMandelbrot && Modusnummer <= mdLjapunow;
    lage.stochastikSeite = PageControlStochU1 ? PageControlStochU1->currentIndex() : 0;
    lage.linemode = Graphik ? Graphik->linemode : QString();
    if (lage.fraktalmodus) {
        // Stays set until DruckDlg_Zeige has returned and must be cleared on this path, or the
        // next job would still count as a fractal print.
        if (Graphik)
            Graphik->fraktaldruck = true;
        Rufe(Dienste().Form36_beschriftung);
        if (QWidget *info = GibFormular(QStringLiteral("Form36")))
            info->show();
        Rufe(Dienste().DruckDlg_Zeige, GibDruckauftrag(lage));
        if (Graphik)
            Graphik->fraktaldruck = false;
        return;
    }
    if (Graphik)
        Graphik->fraktaldruck = false;
    // Must come after lage.fraktalmodus has been filled, because it resets Modusnummer; called
    // earlier, it would make a fractal print look like an ordinary one.
    NeutralesWerkzeug(Sender);
    // Hatched circles only go to the clipboard as a bitmap.
    if (HatSchraffiertenKreis()) {
        ZeigeInfo(Sprachtext(757), Sprachtext(158) + QLatin1Char(' ') + Sprachtext(159));
        // Opens the copy dialog in place of the print dialog, and the call after it selects the
        // bitmap format. The false means that the save page is not requested.
        Rufe(Dienste().KopierDlg_Zeige, GibExportauftrag(modul, baumseite, lage.linemode, false));
        Rufe(Dienste().KopierDlg_WaehleFormat, true);
        return;
    }
    // There may be no current function. The equation is then empty and not valid, so the caption
    // becomes the one with " ?".
    TFunktion *f = AktuelleFunktion;
    QWidget *tabelle = GibFormular(QStringLiteral("Form2"));
    auto *parameterEdit = GibElement<QLineEdit>(tabelle, "Edit3");
    // The comparison with Zustand includes the blanks around the word. The parameter counts as
    // valid only when the "Tag" property of the edit is 1.
    lage.wertetabellentext = GibWertetabellentext(
        f ? f->GibGleichung() : QString(), f && f->GibGleichungOK(),
        Zustand == QLatin1String(" Funktionenschar "),
        parameterEdit && parameterEdit->property("Tag").toInt() == 1,
        f ? f->GibParameter() : QString(), parameterEdit ? parameterEdit->text() : QString());
    // The table windows that print with the graph.
    auto zeigeWertetabelle = [tabelle] {
        if (tabelle) {
            tabelle->show();
            Rufe(Dienste().Form2_Wertetabelle);
        }
    };
    // With the geometry flag set, the geometry table opens except in stochastics, data and 3D
    // geometry, and stochastics shows the value table from page index 2. Without the flag the
    // value table opens unless a tree page is current. Stochastics on page 3 thus shows the value
    // table either way, and on page 1 no table.
    if (lage.geometrieFlag && modul != m3DGeometrie) {
        if (modul != mStochastik && modul != mDaten) {
            if (QWidget *geometrie = GibFormular(QStringLiteral("Form23")))
                geometrie->show();
        } else if (modul == mStochastik && lage.stochastikSeite >= 2) {
            zeigeWertetabelle();
        }
    } else if (!lage.geometrieFlag && !baumseite) {
        zeigeWertetabelle();
    }
    Rufe(Dienste().DruckDlg_Zeige, GibDruckauftrag(lage));
    if (Graphik)
        Graphik->fraktaldruck = false;
}

// Prints, as the print button does.
void TForm1::Drucken1Click(QObject *)
{
    // Passing the window as sender makes no difference, since SpeedButton1Click only hands it to
    // NeutralesWerkzeug, which ignores it.
    SpeedButton1Click(this);
}

// Opens the copy and export dialog for the graph of the current module.
void TForm1::SpeedButton2Click(QObject *Sender)
{
    const int modul = TabSet1->currentIndex();
    const bool baumseite = modul == mStochastik && PageControlStochU1
                           && PageControlStochU1->currentIndex() <= 1;
    NeutralesWerkzeug(Sender);
    if (QWidget *assistent = GibFormular(QStringLiteral("AssistentFenster")))
        assistent->hide();
    // Painted after the tool has been reset and before the dialog opens.
    if (Graphik)
        Graphik->PaintBox1Paint(Sender);
    // The request is good for one call: it is read and cleared before the dialog opens, so a later
    // click on the export button does not inherit it from Exportieren1Click.
    const bool speicherseite = Speicherseitezeigen;
    Speicherseitezeigen = false;
    Rufe(Dienste().KopierDlg_Zeige,
         GibExportauftrag(modul, baumseite, Graphik ? Graphik->linemode : QString(), speicherseite));
    // The 3D view goes on rotating.
    if (modul == mRaummodul && Graphik && Graphik->Animator) {
        // The animation is started only if its button is pressed; a view that is not set to rotate
        // is left alone.
        auto *rotieren = GibElement<QAbstractButton>(Graphik, "Rot3DB2");
        if (rotieren && rotieren->isChecked())
            Graphik->Animator->start();
    }
}

// Exports the formulas (or, with fractals, opens the poster dialog).
void TForm1::Exportieren1Click(QObject *Sender)
{
    if (TabSet1->currentIndex() == mFraktale) {
        SpeedButton18Click(Sender);
        return;
    }
    // Has to be set before the call, because SpeedButton2Click reads and clears it.
    Speicherseitezeigen = true;
    SpeedButton2Click(Sender);
}

// Copies the graph as a bitmap.
void TForm1::GraphenalsBitmap1Click(QObject *Sender)
{
    NeutralesWerkzeug(Sender);
    // The format is chosen first because the copying call below takes no argument of its own. True
    // stands for the bitmap; GraphenalsMetadatei1Click passes false for the metafile.
    Rufe(Dienste().KopierDlg_WaehleFormat, true);
    Rufe(Dienste().Graphik_Button1Click);
}

// Copies the graph as a metafile.
void TForm1::GraphenalsMetadatei1Click(QObject *Sender)
{
    NeutralesWerkzeug(Sender);
    Rufe(Dienste().KopierDlg_WaehleFormat, false);
    Rufe(Dienste().Graphik_Button1Click);
}

// Shows the value table and the dialog that copies it to the clipboard.
void TForm1::WertetabelleinZwischenablage1Click(QObject *)
{
    // The number selects the destination: 0 for the clipboard here, 1 and 2 in the next two
    // handlers. The export call is made even if the table window is missing.
    Rufe(Dienste().ZeigeWertetabellenExport, 0);
    if (QWidget *tabelle = GibFormular(QStringLiteral("Form2"))) {
        tabelle->show();
        Rufe(Dienste().Form2_Wertetabelle);
    }
}

// Shows the value table and the dialog that sends it to the spreadsheet program.
void TForm1::WertetabelleanExcel1Click(QObject *)
{
    Rufe(Dienste().ZeigeWertetabellenExport, 1);
    if (QWidget *tabelle = GibFormular(QStringLiteral("Form2"))) {
        tabelle->show();
        Rufe(Dienste().Form2_Wertetabelle);
    }
}

// Shows the value table and the dialog that sends it to the word processor.
void TForm1::WertetabelleanWord1Click(QObject *)
{
    Rufe(Dienste().ZeigeWertetabellenExport, 2);
    if (QWidget *tabelle = GibFormular(QStringLiteral("Form2"))) {
        tabelle->show();
        Rufe(Dienste().Form2_Wertetabelle);
    }
}

// Opens the poster dialog.
void TForm1::SpeedButton18Click(QObject *)
{
    // The Julia-constant tool gives way to the cut-out tool.
    auto *julia = GibElement<QAbstractButton>(Graphik, "SpeedButton26");
    auto *ausschneiden = GibElement<QAbstractButton>(Graphik, "SpeedButton21");
    // Both buttons are needed for the switch. If the cut-out button is missing, the Julia tool
    // stays selected and the poster dialog opens all the same.
    if (julia && julia->isChecked() && ausschneiden) {
        ausschneiden->setChecked(true);
        // Called by hand with the new button, because setChecked does not emit clicked.
        Rufe(Dienste().Graphik_SpeedButton26Click, ausschneiden);
    }
    Rufe(Dienste().Form34_Zeige);
}

// --- main-window commands, window toggles and tool dialogs ---

// Quits the program through the main window's closing.
void TForm1::Beenden1Click(QObject *)
{
    // Goes through the close event, so closing can still be refused there, which ending the event
    // loop directly would bypass.
    close();
}

// Shows or hides the value table and ticks the menu item to match.
void TForm1::Wertetabelle1Click(QObject *)
{
    QWidget *tabelle = GibFormular(QStringLiteral("Form2"));
    auto *haken = GibElement<QAction>(this, QStringLiteral("Wertetabelle1"));
    // The check mark decides, and visibility only stands in when the item is missing.
    // ErzeugeFenstermenue therefore restores the mark from before the click ahead of calling this
    // handler. In the state " Taschenrechner " an unticked table stays closed and unticked.
    const bool an = haken ? haken->isChecked() : (tabelle && tabelle->isVisible());
    if (an) {
        SetzeMenueHaken({"Wertetabelle1"}, false);
        if (tabelle)
            tabelle->hide();
    } else if (Zustand != QLatin1String(" Taschenrechner ")) {
        SetzeMenueHaken({"Wertetabelle1"}, true);
        if (tabelle) {
            tabelle->show();
            Rufe(Dienste().Form2_Wertetabelle);
        }
    }
}

// Shows or hides the graph window and ticks the menu item to match.
void TForm1::Graphen1Click(QObject *Sender)
{
    if (!Graphik)
        return;
    auto *haken = GibElement<QAction>(this, QStringLiteral("Graphen1"));
    // Follows the same rule as Wertetabelle1Click: the mark from before the click counts, and
    // visibility is the fallback.
    const bool an = haken ? haken->isChecked() : Graphik->isVisible();
    if (an) {
        SetzeMenueHaken({"Graphen1"}, false);
        Graphik->hide();
    } else if (Zustand != QLatin1String(" Taschenrechner ")) {
        SetzeMenueHaken({"Graphen1"}, true);
        Graphik->show();
        // Called explicitly once the window is showing, with the sender passed along.
        Graphik->GraphikResize(Sender);
    }
}

// Shows or hides the value table, or the table window of the current module and page.
void TForm1::SpeedButton4Click(QObject *)
{
    const int modul = TabSet1->currentIndex();
    const bool baumseite = modul == mStochastik && PageControlStochU1
                           && PageControlStochU1->currentIndex() <= 1;
    // Goes by the window's actual visibility, not by the check mark, and then sets the mark to
    // match. A missing window leaves the marks unchanged.
    auto umschalten = [](const char *fenster, std::initializer_list<const char *> haken,
                         const std::function<void()> &fuellen) {
        QWidget *w = GibFormular(QLatin1String(fenster));
        if (w && w->isVisible()) {
            w->hide();
            SetzeMenueHaken(haken, false);
        } else if (w) {
            // Filled before show(), so the window does not first appear with old contents. An
            // empty function means there is nothing to fill.
            if (fuellen)
                fuellen();
            w->show();
            SetzeMenueHaken(haken, true);
        }
    };
    auto wertetabelle = [&] {
        umschalten("Form2", {"Wertetabelle1"}, [] { Rufe(Dienste().Form2_Wertetabelle); });
    };
    // The order of the tests matters. The space module and the tree pages only give a message, and
    // the fractal modes come before the geometry flag is looked at. 3D geometry thus gets its
    // message only with the flag set; without it the value table is switched. In the data module
    // the value table is switched either way.
    if (modul == mRaummodul) {
        ZeigeInfo(Sprachtext(757), Sprachtext(1375));
    } else if (baumseite) {
        ZeigeInfo(Sprachtext(757), Sprachtext(1524));
    } else if (Modusnummer >= mdMandelbrot && Modusnummer <= mdLjapunow) {
        umschalten("Form36", {"Fraktale1"}, [] { Rufe(Dienste().Form36_beschriftung); });
    } else if (!Einstellungen.ModulGeometrie) {
        wertetabelle();
    } else if (modul == mStochastik || modul == mDaten) {
        wertetabelle();
    } else if (modul == m3DGeometrie) {
        ZeigeInfo(Sprachtext(757), Sprachtext(1230));
    } else {
        umschalten("Form23", {"InfotabelleGeometrie1"}, {});
    }
}

// Shows or hides the dialog of the areas.
void TForm1::SpeedButton9Click(QObject *)
{
    Umschalten(GibFormular(QStringLiteral("FlaechenDlg")));
}

// Shows or hides the dialog of the vertical lines.
void TForm1::SpeedButton11Click(QObject *)
{
    QWidget *dialog = GibFormular(QStringLiteral("SenkrechteDlg"));
    // The focus is set only when the dialog has just been opened, not when the click closed it.
    if (Umschalten(dialog))
        if (auto *e = GibElement<QLineEdit>(dialog, "Edit1"); e && e->isVisible())
            e->setFocus();
}

// Shows or hides the points dialog (the 3D one in space geometry) and focuses its edit.
void TForm1::SpeedButton10Click(QObject *)
{
    // Two separate dialogs, so one opened in the other kind of module is not closed from here.
    const char *name = TabSet1->currentIndex() == m3DGeometrie ? "Punkte3DDlg" : "PunkteDlg";
    QWidget *dialog = GibFormular(QLatin1String(name));
    if (Umschalten(dialog))
        Fokussiere(dialog, "Edit3");
    VerarbeiteNachrichten();
}

// Shows or hides the label dialog.
void TForm1::SpeedButton12Click(QObject *)
{
    QWidget *dialog = GibFormular(QStringLiteral("BeschriftungDlg"));
    if (!dialog)
        return;
    if (dialog->isVisible()) {
        dialog->hide();
        return;
    }
    // Does by hand what Umschalten would do, because the edits must be filled between the
    // visibility test and show().
    dialog->setProperty("geklickt", true);
    if (TabSet1->currentIndex() != m3DGeometrie && Graphik) {
        auto setze = [dialog](const char *name, const QString &text) {
            if (auto *e = GibElement<QLineEdit>(dialog, name))
                e->setText(text);
        };
        setze("Edity", GibEinheitstextY(Graphik->faktory));
        // Without a slider, 0 is passed; no case matches it, so the text comes from the factor
        // alone.
        setze("Edit", GibEinheitstextX(Graphik->faktor, Graphik->TrackBar2 ? Graphik->TrackBar2->value() : 0));
        const bool logarithmisch = (Graphik->cblogx && Graphik->cblogx->isChecked())
                                   || (Graphik->cblogy && Graphik->cblogy->isChecked());
        // With a logarithmic axis both start fields keep their previous text.
        if (!logarithmisch) {
            setze("Startx", QString::number(Graphik->u12D));
            setze("Starty", QString::number(Graphik->v22D));
        }
    }
    dialog->show();
    Fokussiere(dialog, "Edit3");
}

// Shows or hides the overview of the function rows.
void TForm1::SpeedButton13Click(QObject *)
{
    QWidget *dialog = GibFormular(QStringLiteral("Uebersicht_Dlg"));
    // Refreshed only when about to be shown, and before Umschalten does so; on the way to hiding
    // this work would be wasted.
    if (dialog && !dialog->isVisible()) {
        Rufe(Dienste().Uebersicht_Dlg_zeigeEditsundlabels);
        Rufe(Dienste().Uebersicht_Dlg_ZeigeEditp);
        Rufe(Dienste().Uebersicht_Dlg_zeichneneu);
    }
    if (!Umschalten(dialog))
        return;
    // Indexed by function number minus one. The first two names break the regular step of six that
    // starts at "Edit8", so they cannot be computed: function 1 has "Edit3", function 2 "Edit1"
    // and function 4 "Edit14".
    constexpr const char *kZeilenedits[] = {"Edit3", "Edit1", "Edit8", "Edit14", "Edit20",
                                            "Edit26", "Edit32", "Edit38", "Edit44"};
    // Keeps the index inside the nine entries; with other numbers the dialog opens without a
    // focused row.
    if (Funktionsnummer >= 1 && Funktionsnummer <= 9)
        Fokussiere(dialog, kZeilenedits[Funktionsnummer - 1]);
}

// Opens the graph window's file menu below the button.
void TForm1::SpeedButton14Click(QObject *)
{
    if (!Graphik || !SpeedButton14)
        return;
    // Has to run before the menu opens, so that the entries are adapted by the time they are seen.
    Graphik->PasseDateimenueAn();
    OeffneMenueknopf(SpeedButton14, Graphik->PopupMenu1);
}

// Meant to run once per window: a second run would create the buttons again and connect the tool
// items twice, so that I1Click ran twice per click. The menus must exist beforehand, because the
// loop over kWerkzeuge connects only the actions it finds, leaving out those that open a submenu.
void TForm1::ErzeugeBefehle()
{
    // The file menu button beside the reset button.
    SpeedButton14 = new QToolButton(CoolBar1 ? static_cast<QWidget *>(CoolBar1) : this);
    SpeedButton14->setObjectName(QStringLiteral("SpeedButton14"));
    SpeedButton14->setText(QStringLiteral(" Datei"));
    SpeedButton14->setGeometry(48, 2, 58, 22);  // room for the folder glyph beside the caption
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(SpeedButton14); });
    SpeedButton4 = new QToolButton(CoolBar1 ? static_cast<QWidget *>(CoolBar1) : this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("Tabelle"));
    SpeedButton4->setGeometry(108, 2, 52, 22);
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(SpeedButton4); });
    // Export (every module but "Fraktale") and the fractal poster (only there) share one place
    // beside the sound button; the module table shows one of them.
    for (QToolButton *TForm1::*feld : {&TForm1::SpeedButton2, &TForm1::SpeedButton18}) {
        auto *knopf = new QToolButton(CoolBar1 ? static_cast<QWidget *>(CoolBar1) : this);
        knopf->setObjectName(feld == &TForm1::SpeedButton2 ? QStringLiteral("SpeedButton2")
                                                           : QStringLiteral("SpeedButton18"));
        knopf->setText(QStringLiteral("Export"));
        knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
        knopf->setGeometry(154, 30, 28, 22);
        // Writes through the member pointer, so the loop fills SpeedButton2 first and
        // SpeedButton18 second. The tooltips and connections below depend on both being set.
        this->*feld = knopf;
    }
    SpeedButton2->setToolTip(QStringLiteral("Kopieren der Graphen und der Wertetabelle..."));
    SpeedButton18->setToolTip(QStringLiteral("Poster erstellen"));
    // Both buttons have the same geometry, so one has to start hidden.
    SpeedButton18->hide();
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    // Print, by its glyph, between the examples and "Vollbild"; there while printing is part of
    // the program, as the menu entry "Drucken...".
    SpeedButton1 = new QToolButton(CoolBar1 ? static_cast<QWidget *>(CoolBar1) : this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Druck"));
    SpeedButton1->setToolTip(QStringLiteral("Drucken..."));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton1->setGeometry(190, 2, 26, 22);
    // Evaluated once, here, so the print service must be registered before ErzeugeBefehle runs for
    // the button to appear.
    SpeedButton1->setVisible(bool(Dienste().DruckDlg_Zeige));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(SpeedButton18, &QToolButton::clicked, this, [this] { SpeedButton18Click(SpeedButton18); });

    // The vertical-lines and areas buttons of the function panel.
    QWidget *funktionen = Panel1 ? static_cast<QWidget *>(Panel1) : this;
    SpeedButton11 = new QToolButton(funktionen);
    SpeedButton11->setObjectName(QStringLiteral("SpeedButton11"));
    SpeedButton11->setText(QStringLiteral("Senkrechte"));
    SpeedButton11->setGeometry(4, 270, 90, 22);
    SpeedButton9 = new QToolButton(funktionen);
    SpeedButton9->setObjectName(QStringLiteral("SpeedButton9"));
    SpeedButton9->setText(QStringLiteral("Flächen"));
    SpeedButton9->setGeometry(98, 270, 90, 22);
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(SpeedButton11); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(SpeedButton9); });

    // The "Punkte" button of the function panel (the geometry panel builds its own).
    auto *punkte = new QToolButton(funktionen);
    // No member keeps this button, so the object name is the way to find it later; its parent
    // panel owns it.
    punkte->setObjectName(QStringLiteral("SpeedButton10"));
    punkte->setText(QStringLiteral("Punkte"));
    punkte->setGeometry(192, 270, 90, 22);
    connect(punkte, &QToolButton::clicked, this, [this, punkte] { SpeedButton10Click(punkte); });

    // Every entry of the "Interaktiv" menu selects its tool.
    for (const TWerkzeugeintrag &w : kWerkzeuge)
        for (QAction *a : GibElemente<QAction>(this, QLatin1String(w.name)))
            if (!a->menu())
                connect(a, &QAction::triggered, this, [this, a] { I1Click(a); });

    ErzeugeBefehlsknoepfe(*this);
    ErzeugeFenstermenue();
}

// May be called again: an existing "Graphen1" shows that the items are already there. Without a
// menu bar nothing is built.
void TForm1::ErzeugeFenstermenue()
{
    if (!MainMenu || GibElementFallsGebaut<QAction>(this, QStringLiteral("Graphen1")))
        return;
    // The window menu is owned by the main window, so its items are found there.
    QMenu *fenster = nullptr;
    if (QAction *a = GibElementFallsGebaut<QAction>(this, QStringLiteral("Fenster1")))
        fenster = a->menu();
    // An existing "Fenster1" menu is extended; only without one is a new menu added to the menu
    // bar.
    if (!fenster) {
        fenster = new QMenu(QStringLiteral("Fenster"), this);
        // The name goes on the menu's action, since that is the object the lookup above asks for.
        fenster->menuAction()->setObjectName(QStringLiteral("Fenster1"));
        MainMenu->addMenu(fenster);
    }
    // The switches of the graph window and the table windows; each handler decides by the
    // check mark before the click.
    const struct
    {
        const char *name, *text;
        // The starting mark is fixed in the table, not read from the window, so it has to agree
        // with what is shown at the start.
        bool gehakt;
        void (TForm1::*handler)(QObject *);
    } schalter[] = {
        {"Graphen1", "Graphen", true, &TForm1::Graphen1Click},
        {"Wertetabelle1", "Wertetabelle (Funktionen)", false, &TForm1::Wertetabelle1Click},
        {"Fraktale1", "Infotabelle Fraktale", false, &TForm1::Fraktale1Click},
    };
    for (const auto &p : schalter) {
        QAction *aktion = fenster->addAction(QString::fromUtf8(p.text));
        aktion->setObjectName(QLatin1String(p.name));
        aktion->setCheckable(true);
        aktion->setChecked(p.gehakt);
        const auto handler = p.handler;
        connect(aktion, &QAction::triggered, this, [this, aktion, handler](bool an) {
            // Qt flips a checkable action before it emits triggered, so an is already the new
            // state and is undone here. If "Graphen1" is ticked, a click delivers false, the mark
            // goes back to true, and Graphen1Click sees an open window and hides it. Without this
            // it would try to show the window again. setChecked does not emit triggered, so the
            // lambda does not call itself.
            aktion->setChecked(!an);
            (this->*handler)(aktion);
        });
    }
}

// Shows or hides the fractals' window and ticks the menu item to match.
void TForm1::Fraktale1Click(QObject *)
{
    QWidget *tabelle = GibFormular(QStringLiteral("Form36"));
    auto *haken = GibElement<QAction>(this, QStringLiteral("Fraktale1"));
    // Unlike the value table's handler, this one has no fallback to visibility: without the menu
    // item it takes the showing branch. If the window is missing, an unticked item stays unticked.
    if (haken && haken->isChecked()) {
        SetzeMenueHaken({"Fraktale1"}, false);
        if (tabelle)
            tabelle->hide();
    } else if (tabelle) {
        // Filled before show(), so the table appears with current contents.
        Rufe(Dienste().Form36_beschriftung);
        tabelle->show();
        SetzeMenueHaken({"Fraktale1"}, true);
    }
}
