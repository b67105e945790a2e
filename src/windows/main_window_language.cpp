#include "windows/language_switch.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"
#include "platform/focus_rules.h"
#include "windows/main_window.h"

#include "document/document_globals.h"
#include "platform/core/numbers.h"
#include "shell/services.h"
#include "shell/settings_dialog.h"
#include "shell/shell_routines.h"
#include "shell/settings_record.h"
#include "shell/startup_completion.h"
#include "shell/text_table.h"
#include "shell/window_lookup.h"
#include "windows/graph_window.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabBar>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <vector>

namespace {

// A checkable menu item of the main window, created once under its specified name.
QAction *Sprachpunkt(TForm1 *form, QMenu *menue, const char *name, const char *text)
{
    QAction *punkt = GibElementFallsGebaut<QAction>(form, QLatin1String(name));
    if (!punkt) {
        punkt = new QAction(QString::fromUtf8(text), form);
        punkt->setObjectName(QLatin1String(name));
        if (menue)
            menue->addAction(punkt);
    }
    punkt->setCheckable(true);
    return punkt;
}

// The language submenu named `name` in `eltern`, created once.
QMenu *Sprachmenue(TForm1 *form, QMenu *eltern, const char *name)
{
    for (QMenu *menue : form->findChildren<QMenu *>())
        if (menue->menuAction()->objectName() == QLatin1String(name))
            return menue;
    if (!eltern)
        return nullptr;
    QMenu *menue = eltern->addMenu(QStringLiteral("Sprache"));
    menue->menuAction()->setObjectName(QLatin1String(name));
    return menue;
}

// The edits whose whole text is one decimal number (a percentage too) written with the other
// language's separator take the current one, as a start in this language writes them (the stochastics values and
// results, the defaults of the pages); so do the numbers inside the edits marked as holding
// numbers among text (results such as "(-1,64)"). Their value does not change, so no handler runs.
void WandleZahlenfelder()
{
    const QChar jetzt = DecimalSeparator();
    const QChar fremd = jetzt == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const QRegularExpression zahl(QStringLiteral("^\\s*[-+]?\\d+") + QRegularExpression::escape(QString(fremd))
                                  + QStringLiteral("\\d+\\s*%?\\s*$"));
    for (QWidget *fenster : QApplication::topLevelWidgets())
        for (QLineEdit *feld : fenster->findChildren<QLineEdit *>()) {
            // The edit inside a combo box or spin box belongs to that control.
            if (qobject_cast<QComboBox *>(feld->parent()) || qobject_cast<QAbstractSpinBox *>(feld->parent()))
                continue;
            QString text = feld->text();
            if (zahl.match(text).hasMatch())
                text.replace(fremd, jetzt);
            else if (feld->property(kZahlentext).toBool())
                text = WandleDezimaltrenner(text, fremd, jetzt);
            if (text == feld->text())
                continue;
            const QSignalBlocker sperre(feld);
            // The caret stays where it was: a narrow edit that showed the start of its number
            // goes on showing it.
            const int stelle = feld->cursorPosition();
            feld->setText(text);
            feld->setCursorPosition(stelle);
        }
    // The labels that show a computed number (the distributions' µ and σ) and the tabs that
    // show values (the family's "a = -0,2").
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        for (QLabel *label : fenster->findChildren<QLabel *>())
            if (label->property(kZahlentext).toBool())
                label->setText(WandleDezimaltrenner(label->text(), fremd, jetzt));
        for (QTabBar *leiste : fenster->findChildren<QTabBar *>())
            if (leiste->property(kZahlentext).toBool()) {
                const QSignalBlocker sperre(leiste);
                for (int i = 0; i < leiste->count(); ++i)
                    leiste->setTabText(i, WandleDezimaltrenner(leiste->tabText(i), fremd, jetzt));
            }
    }
}

// Where the caret of each edit stands, with the length of its text.
struct TCaret
{
    QPointer<QLineEdit> feld;
    int stelle;
    qsizetype laenge;
};

std::vector<TCaret> MerkeCarets()
{
    std::vector<TCaret> carets;
    for (QWidget *fenster : QApplication::topLevelWidgets())
        for (QLineEdit *feld : fenster->findChildren<QLineEdit *>())
            carets.push_back({feld, feld->cursorPosition(), feld->text().size()});
    return carets;
}

// An edit that holds its text still (or with the other separator) has its caret back: the
// switch writes many texts again, and Qt puts the caret at the end of a text written, also of
// the same one, so that a narrow edit would show the end of its number.
void StelleCaretsWiederHer(const std::vector<TCaret> &carets)
{
    for (const TCaret &c : carets)
        if (c.feld && c.feld->text().size() == c.laenge && c.feld->cursorPosition() != c.stelle)
            c.feld->setCursorPosition(c.stelle);
}

// The switch to `sprache` (0 German, 1 English), shared by both menu handlers.
void WechsleSprache(TForm1 *form, int sprache)
{
    // The module switch applied again below leaves the keys where the user works.
    const THalteFokus halte;
    // A click given meanwhile reaches the control (the tab) it was given to, wherever the new
    // captions move it.
    const TPlatzwechsel platzwechsel;
    const std::vector<TCaret> carets = MerkeCarets();
    const bool englisch = sprache == 1;
    // Check marks and the decimal separator.
    SetzeMenueHaken({"deutsch1"}, !englisch);
    SetzeMenueHaken({"english1"}, englisch);
    SetDecimalSeparator(englisch ? QLatin1Char('.') : QLatin1Char(','));
    // The number texts of the data sets.
    for (TDatenRecord &satz : Datensaetze)
        WandleDatenpunkte(satz.Punkt);
    // So do the surface charts' range texts, which their range edits show again.
    WandleFlaechenbereichstexte();
    WandleZahlenfelder();
    SetzeMenueHaken({"franzsisch1"}, false);
    SetzeMenueHaken({"Altdeutsch1"}, !englisch);
    SetzeMenueHaken({"Altenglish1"}, englisch);
    Einstellungen.Sprache = sprache;
    // The text table from the chosen list, and Qt's own texts (its dialogs' buttons, the
    // modifier names of the menus' shortcuts) in the same language, as a start in it has them.
    VerarbeiteNachrichten();
    SetzeQtSprache(sprache);
    const QStringList vorher(Sprachtexte.begin(), Sprachtexte.end());
    FuelleSprachtexte(LiesSprachliste(sprache));
    // The examples' captions in the 3D module as a start in this language writes them.
    Rufe(Dienste().UebersetzeRaumbeispieltitel, vorher);
    // The unit of length stays as it is. Marking "1 inch" here while no unit has been
    // chosen would turn the drawing's captions and print factor to inches while the length
    // boxes keep their centimetre values and the stored unit stays unchosen, so the drawing
    // would read "13 in" for 6.5 inches until the next start shows centimetres again; the
    // unit changes only through the unit items.
    // Every window relabelled, the fractal table and the data grid follow.
    VerarbeiteNachrichten();
    Rufe(Dienste().beschriften);
    // As the start labels them: the settings dialog's "ja"/"nein" for its file.
    if (EinstellDlg)
        EinstellDlg->CheckFile();
    Rufe(Dienste().Form36_beschriftung);
    // The grid's cells are written with the new separator first, so that it shows what it holds.
    Rufe(Dienste().StringGrid1SelectCell);
    Rufe(Dienste().StringGrid1KeyUp);
    // The lists give the tree pages' hint without touch; the touch mode keeps its own.
    form->SetzeTouchHinweis(Einstellungen.TouchModus == 1);
    VerarbeiteNachrichten();
    // The choice is stored; a failure is reported once and the switch still completes.
    if (!SchreibeEinstellungsdatei())
        ZeigeInfo(Sprachtext(757), Sprachtext(221));
    if (Graphik)
        Graphik->Sonderfall = false;
    VerarbeiteNachrichten();
    form->TabSet1Click(form);
    // The graph window's log page shows its own controls, not the grid page's that the module
    // switch gave the module.
    if (Graphik && Graphik->Troupbox2)
        if (auto *leiste = Graphik->Troupbox2->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            if (leiste->currentIndex() > 0)
                Graphik->ZeigeGitterseite(leiste->currentIndex());
    StelleCaretsWiederHer(carets);
}

} // namespace

void TForm1::ErzeugeSprachmenue()
{
    QMenu *sprache = Sprachmenue(this, PopupMenuEinstell, "Sprache1");
    QAction *deutsch = Sprachpunkt(this, sprache, "deutsch1", "deutsch");
    QAction *englisch = Sprachpunkt(this, sprache, "english1", "englisch");
    QAction *dritte = Sprachpunkt(this, sprache, "franzsisch1", "3. Sprache");
    dritte->setVisible(false);
    QMenu *altSprache = Sprachmenue(this, Einstellungen1, "AltSprache1");
    QAction *altDeutsch = Sprachpunkt(this, altSprache, "Altdeutsch1", "deutsch");
    QAction *altEnglisch = Sprachpunkt(this, altSprache, "Altenglish1", "englisch");
    SetzeSprachhaken(Einstellungen.Sprache);
    for (QAction *punkt : {deutsch, altDeutsch})
        connect(punkt, &QAction::triggered, this, [this] { deutsch1Click(this); });
    for (QAction *punkt : {englisch, altEnglisch})
        connect(punkt, &QAction::triggered, this, [this] { english1Click(this); });
}

void TForm1::SetzeSprachhaken(int sprache)
{
    // Only 1 is English; every other value (the hidden third language among them) shows German.
    const bool englisch = sprache == 1;
    const TMenueHakenLauf haken;
    SetzeMenueHaken({"deutsch1", "Altdeutsch1"}, !englisch);
    SetzeMenueHaken({"english1", "Altenglish1"}, englisch);
    SetzeMenueHaken({"franzsisch1"}, false);
}

void TForm1::deutsch1Click(QObject *)
{
    WechsleSprache(this, 0);
}

void TForm1::english1Click(QObject *)
{
    WechsleSprache(this, 1);
}
