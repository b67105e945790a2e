#include "geometry2d/geometry_panel.h"

#include "platform/pending_messages.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "geometry2d/button_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/kit_window.h"
#include "geometry2d/info_table.h"
#include "geometry2d/panel_tools.h"
#include "geometry2d/tool_modes.h"
#include "geometry2d/tool_selector.h"
#include "geometry2d/two_point_dialogs.h"
#include "shell/text_table.h"
#include "shell/confirm_dialogs.h"
#include "shell/shell_routines.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/startup_completion.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/main_window_commands.h"
#include "windows/module.h"
#include "windows/module_switch.h"
#include "windows/module_tab_set.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {

// clang-format off
const TListenknopf kListenknoepfe[] = {
    {"SpeedButton17", "Beschriftung", nullptr, nullptr, nullptr, &TForm1::SpeedButton12Click, false},
    {"SpeedButton7", "Punkte", nullptr, nullptr, nullptr, &TForm1::SpeedButton10Click, false},
    {"StreckenButton", "Strecken", "Strecken2Dlg", "Strecken3DDlg", "Edit1", nullptr, false},
    {"GeradenButton", "Geraden", "Geraden2Dlg", "Geraden3DDlg", "Edit1", nullptr, false},
    {"HalbgeradenButton", "Halbgeraden", "Strahl2Dlg", "Strahl3DDlg", "Edit1", nullptr, false},
    {"VektorenButton", "Vektoren", "Vektor2Dlg", "Vektor3DDlg", "Edit1", nullptr, false},
    // In "3D Geometrie" only its menu entry toggles the plane circles.
    {"SpeedButton8", "Kreise", "Kreise2dlg", "Kreise2dlg", "Edit3", nullptr, true},
    {"KreisbogenButton", "Kreissektoren", "KreisbogenDlg", "KreisbogenDlg", "Edit5", nullptr, true},
    {"WinkelButton", "Winkel", "WinkelDlg", "WinkelDlg", "Edit5", nullptr, true},
    // In "3D Geometrie" the triangle, quadrilateral and plane buttons open the planar dialog on
    // the tabs of their kind.
    {"DreieckeButton", "Dreiecke", "DreieckDlg", "Dreieck3DDlg", "Edit5", nullptr, false, 0, 3, "Edit1"},
    {"ViereckeButton", "Vierecke", "ViereckDlg", "ViereckDlg", "Edit5", nullptr, true},
    {"VieleckeButton", "Vielecke", "VieleckDlg", "VieleckDlg", "Edit5", nullptr, true},
    {"ParalleloButt", "Parallelogramme", nullptr, "Dreieck3DDlg", "Edit1", nullptr, false, 4, 8},
    {"EbenenButt", "Ebenen", nullptr, "Dreieck3DDlg", "Edit1", nullptr, false, 9, 19},
};
// clang-format on

// The menu "Zubehör" of the main window: its entries in order; a separator has neither a
// handler nor a list button; a list button's entry toggles that button's dialog.
struct TMenueeintrag
{
    const char *name, *text, *kurz;
    void (TForm1::*handler)(QObject *);
    const char *listenknopf;
};
// clang-format off
const TMenueeintrag kZubehoer[] = {
    {"Beschriftung1", "Beschriftung", "Ctrl+B", &TForm1::SpeedButton12Click, nullptr},
    {"N16", nullptr, nullptr, nullptr, nullptr},
    {"bersicht1", "Übersicht", "Ctrl+T", &TForm1::SpeedButton13Click, nullptr},
    {"Senkrechte1", "Senkrechte", "Ctrl+E", &TForm1::SpeedButton11Click, nullptr},
    {"Flchen1", "Flächen", "Ctrl+F", &TForm1::SpeedButton9Click, nullptr},
    {"N11", nullptr, nullptr, nullptr, nullptr},
    {"Punkte1", "Punkte", "Ctrl+P", &TForm1::SpeedButton10Click, nullptr},
    {"N18", nullptr, nullptr, nullptr, nullptr},
    {"Strecken2", "Strecken", "Ctrl+L", nullptr, "StreckenButton"},
    {"Geraden3", "Geraden", "Ctrl+G", nullptr, "GeradenButton"},
    {"Halbgeraden2", "Halbgeraden", "Ctrl+H", nullptr, "HalbgeradenButton"},
    {"Vektoren2", "Vektoren", "Ctrl+A", nullptr, "VektorenButton"},
    {"N5", nullptr, nullptr, nullptr, nullptr},
    {"Mdr", "Dreiecke", "Ctrl+Y", nullptr, "DreieckeButton"},
    {"Mvi", "Vierecke", "Ctrl+Z", nullptr, "ViereckeButton"},
    {"Mvl", "Vielecke", "Ctrl+J", nullptr, "VieleckeButton"},
    {"Kreise1", "Kreise", "Ctrl+K", nullptr, "SpeedButton8"},
    {"N17", nullptr, nullptr, nullptr, nullptr},
    {"Mkb", "Kreisbögen", "Ctrl+M", nullptr, "KreisbogenButton"},
    {"Mwi", "Winkel", "Ctrl+W", nullptr, "WinkelButton"},
};
// clang-format on

const TListenknopf *Listenknopf(const char *knopf)
{
    for (const TListenknopf &k : kListenknoepfe)
        if (qstrcmp(k.knopf, knopf) == 0)
            return &k;
    return nullptr;
}

void ErzeugeZubehoermenue(TForm1 &f)
{
    if (!f.MainMenu || GibElementFallsGebaut<QAction>(&f, QStringLiteral("Zubehr1")))
        return;
    auto *menue = new QMenu(QStringLiteral("Zubehör"), &f);
    menue->menuAction()->setObjectName(QStringLiteral("Zubehr1"));
    QAction *vor = nullptr;
    for (const char *name : {"Beispiele2", "Fenster1"})
        if (!vor)
            vor = GibElementFallsGebaut<QAction>(&f, QLatin1String(name));
    if (!vor && f.Einstellungen1)
        vor = f.Einstellungen1->menuAction();
    if (vor && f.MainMenu->actions().contains(vor))
        f.MainMenu->insertMenu(vor, menue);
    else
        f.MainMenu->addMenu(menue);
    for (const TMenueeintrag &e : kZubehoer) {
        QAction *a = e.text ? menue->addAction(QString::fromUtf8(e.text)) : menue->addSeparator();
        a->setObjectName(QLatin1String(e.name));
        if (e.kurz)
            a->setShortcut(QKeySequence(QLatin1String(e.kurz)));
        if (e.handler)
            QObject::connect(a, &QAction::triggered, &f, [&f, &e] {
                (f.*e.handler)(GibElement<QObject>(&f, QLatin1String(e.name)));
            });
        else if (const TListenknopf *k = e.listenknopf ? Listenknopf(e.listenknopf) : nullptr)
            QObject::connect(a, &QAction::triggered, &f, [k] { SchalteListenknopf(*k); });
    }
}

// The scale labels of the snap slider: positions 0 .. 4.
struct TRastenlabel
{
    const char *name, *text;
};
constexpr TRastenlabel kRastenlabels[] = {
    {"Label10", "1"}, {"Label2", "0,5"}, {"Label11", "0,1"}, {"Label1", "0,01"}, {"Label32", "0,001"},
};

// A label that moves the snap slider when clicked and lights up under the mouse.
class TRastenfilter : public QObject
{
public:
    TRastenfilter(QObject *eltern, QSlider *schieber) : QObject(eltern), schieber_(schieber) {}

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        auto *label = qobject_cast<QLabel *>(objekt);
        if (!label)
            return false;
        switch (ereignis->type()) {
        case QEvent::MouseButtonRelease:
            schieber_->setValue(label->property("raste").toInt());
            return true;
        case QEvent::Enter:
        case QEvent::Leave: {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, ereignis->type() == QEvent::Enter ? Qt::cyan : Qt::black);
            label->setPalette(p);
            return false;
        }
        default:
            return false;
        }
    }

private:
    QSlider *schieber_;
};

// The help page of the tool at work, by the base value of its family; "gIs" (plane) or "3d1"
// (space) when no tool of the table is at work.
struct THilfeseite
{
    int basis;
    const char *seite;
};
constexpr THilfeseite kHilfeseiten[] = {
    {2, "gIi1"},    {6, "gIi2"},    {2200, "gIi3"}, {2100, "gIi4"}, {1010, "gIi5"}, {1020, "gIi5"},
    {1030, "gIi5"}, {1040, "gIi5"}, {2300, "gIi6"}, {2400, "gIi7"}, {2500, "gIi8"}, {7, "gIi9"},
    {1070, "gIw1"}, {1055, "gIw3"}, {1060, "gIw2"}, {1050, "gIw4"}, {3200, "gIw5"}, {3300, "gIw6"},
    {5002, "3d2"},  {5012, "3d3"},  {5022, "3d3"},  {5032, "3d3"},  {5042, "3d3"},  {5052, "3d4"},
    {5062, "3d4"},
};

// Opens `seite` below the help base address through the button's hint, which is cleared again.
void OeffneSeite(QToolButton *knopf, const QString &seite)
{
    knopf->setToolTip(Sprachtext(521) + QLatin1Char('/') + seite);
    OeffneSpeedButtonHinweis(knopf);
    knopf->setToolTip(QString());
}

// The user's click on a tab of TabControl5 (not a tab set by the program).
bool &VarianteGeklickt()
{
    static bool geklickt = false;
    return geklickt;
}

} // namespace

const TListenknopf *GibListenknoepfe(int &anzahl)
{
    anzahl = int(std::size(kListenknoepfe));
    return kListenknoepfe;
}

bool SchalteDialog(QWidget *dialog, const char *edit)
{
    if (!Umschalten(dialog))
        return false;
    if (edit)
        Fokussiere(dialog, edit);
    return true;
}

void SchalteListenknopf(const TListenknopf &knopf)
{
    if (knopf.handler) {
        if (Form1)
            (Form1->*knopf.handler)(GibElement<QObject>(Form1, QLatin1String(knopf.knopf)));
        return;
    }
    QWidget *dialog = Listendialog(knopf);
    const bool raum = Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
    const char *edit = raum && knopf.edit3D ? knopf.edit3D : knopf.edit;
    auto *reiter = dialog && raum && knopf.bisReiter > 0 ? GibElement<QTabBar>(dialog, QStringLiteral("TabControl1")) : nullptr;
    if (!reiter) {
        SchalteDialog(dialog, edit);
        return;
    }
    // A dialog shown on one of the button's tabs closes; otherwise it moves to the first of
    // them (the dialog shows that figure) and opens.
    const int index = reiter->currentIndex();
    const bool drin = index >= knopf.vonReiter && index <= knopf.bisReiter;
    if (dialog->isVisible() && drin) {
        dialog->hide();
        return;
    }
    if (!drin)
        reiter->setCurrentIndex(knopf.vonReiter);
    if (dialog->isVisible())
        Fokussiere(dialog, edit);
    else
        SchalteDialog(dialog, edit);
}

QString Geometriehilfeseite()
{
    const bool raum = Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
    const TWerkzeug *werkzeug = GibWerkzeug(Modusnummer);
    for (const THilfeseite &h : kHilfeseiten)
        if (werkzeug && h.basis == werkzeug->basis)
            return QLatin1String(h.seite) + QStringLiteral(".html");
    return QLatin1String(raum ? "3d1.html" : "gIs.html");
}

QWidget *Listendialog(const TListenknopf &knopf)
{
    const bool raum = Form1 && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie;
    const char *name = raum ? knopf.dialog3D : knopf.dialog;
    return name ? GibFormular(QLatin1String(name)) : nullptr;
}

void ZeigeListenknoepfe()
{
    if (!Form1)
        return;
    UebernimmWerkzeugknoepfe();
    for (const TListenknopf &k : kListenknoepfe)
        if (!k.handler)
            if (auto *knopf = GibElement<QToolButton>(Form1, QLatin1String(k.knopf)))
                knopf->setVisible(Listendialog(k) != nullptr
                                  && !(k.nurEben && Form1->TabSet1 && Form1->TabSet1->currentIndex() == m3DGeometrie));
    // A menu entry of a list button works in both geometry modules: hidden while the module
    // shown has no dialog for it.
    const int modul = Form1->TabSet1 ? Form1->TabSet1->currentIndex() : -1;
    if (modul != mGeometrie && modul != m3DGeometrie)
        return;
    for (const TMenueeintrag &e : kZubehoer)
        if (const TListenknopf *k = e.listenknopf ? Listenknopf(e.listenknopf) : nullptr)
            if (auto *a = GibElement<QAction>(Form1, QLatin1String(e.name)))
                a->setVisible(Listendialog(*k) != nullptr);
}

void ErzeugeGeometriepanel(TForm1 &f)
{
    QWidget *panel = f.Panel2 ? static_cast<QWidget *>(f.Panel2) : static_cast<QWidget *>(&f);

    // 1. Drawing: the snap step and "Foto mit".
    auto *zeichnen = NeuesElement<QGroupBox>(panel, "GroupBox5U1", QRect(4, 34, 276, 96));
    zeichnen->setTitle(QStringLiteral(" 1.  Interaktiv zeichnen "));
    if (f.CheckBox2) {
        f.CheckBox2->setParent(zeichnen);
        f.CheckBox2->setGeometry(8, 22, 80, 20);
        f.CheckBox2->setText(QStringLiteral("Foto mit"));
        f.CheckBox2->setChecked(true);
        f.CheckBox2->show();
        QObject::connect(f.CheckBox2, &QCheckBox::clicked, &f, [&f] { CheckBox2Click(f.CheckBox2); });
    }
    // What "Foto mit" labels with the tool at work (the tool selector sets it), then the snap.
    NeuesElement<QLabel>(zeichnen, "LabelText", QRect(90, 24, 104, 18), QStringLiteral("Koordinaten"))->hide();
    NeuesElement<QLabel>(zeichnen, "Label12", QRect(196, 24, 76, 18), QStringLiteral("Punktfang"));
    if (f.TrackBar3) {
        f.TrackBar3->setParent(zeichnen);
        f.TrackBar3->setOrientation(Qt::Horizontal);
        f.TrackBar3->setRange(0, 4);
        f.TrackBar3->setPageStep(1);
        f.TrackBar3->setValue(2);
        f.TrackBar3->setGeometry(8, 46, 260, 22);
        f.TrackBar3->show();
        QObject::connect(f.TrackBar3, &QSlider::valueChanged, &f, [](int stellung) {
            if (Graphik)
                if (auto *raste = GibElement<QSlider>(Graphik, QStringLiteral("TrackBar3")))
                    raste->setValue(stellung);
        });
        auto *filter = new TRastenfilter(zeichnen, f.TrackBar3);
        for (int i = 0; i < 5; ++i) {
            auto *label = NeuesElement<QLabel>(zeichnen, kRastenlabels[i].name, QRect(8 + 58 * i, 70, 50, 18),
                                               QString::fromLatin1(kRastenlabels[i].text));
            label->setProperty("raste", i);
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(filter);
        }
    }

    // 2. Editing: the list buttons.
    auto *bearbeiten = NeuesElement<QGroupBox>(panel, "GroupBox4", QRect(4, 136, 276, 168));
    bearbeiten->setTitle(QStringLiteral(" 2.  Bearbeiten "));
    // The panel's own buttons: a control of the same name elsewhere in the main window (another
    // panel's) is left where it is.
    for (const TListenknopf &k : kListenknoepfe) {
        auto *knopf = NeuesElement<QToolButton>(bearbeiten, k.knopf, QRect(), QString::fromUtf8(k.text));
        QObject::connect(knopf, &QToolButton::clicked, &f, [&k] { SchalteListenknopf(k); });
    }
    // The two 3D assistants: "Assist. Fläche" and " Assist. Körper" among the list buttons, their
    // twins "Assistent: Fläche" and " Assistent: Körper" side by side below the 3D axis options;
    // the module table shows them in "3D Geometrie" only.
    const struct
    {
        const char *name, *text;
        bool zwilling;
        void (*klick)(QToolButton *);
    } assistenten[] = {
        {"FlaechenB", "Assist. Fläche", false, [](QToolButton *) { FlaechenBClick(); }},
        {"WuerfelB", " Assist. Körper", false, [](QToolButton *k) { WuerfelBClick(k); }},
        {"FlaechenB2", "Assistent: Fläche", true, [](QToolButton *) { FlaechenBClick(); }},
        {"WuerfelB2", " Assistent: Körper", true, [](QToolButton *k) { WuerfelBClick(k); }},
    };
    for (const auto &a : assistenten) {
        QWidget *eltern = a.zwilling ? panel : bearbeiten;
        auto *knopf = GibElementFallsGebaut<QToolButton>(&f, QLatin1String(a.name));
        if (!knopf)
            knopf = NeuesElement<QToolButton>(eltern, a.name, QRect(0, 0, 136, 26));
        knopf->setParent(eltern);
        knopf->resize(136, 26);
        knopf->setCheckable(true);
        if (knopf->text().isEmpty() || knopf->text() == QLatin1String(a.name))
            knopf->setText(QString::fromUtf8(a.text));
        QObject::connect(knopf, &QToolButton::clicked, &f, [knopf, klick = a.klick] { klick(knopf); });
    }
    // The graph window's menu of the plane dialogs (the module table shows it in "3D Geometrie").
    auto *zweiD = NeuesElement<QToolButton>(bearbeiten, "zweiDButt", QRect(), QStringLiteral("2D-Objekte"));
    zweiD->setCheckable(true);
    QObject::connect(zweiD, &QToolButton::clicked, zweiD, [zweiD] { zweiDButtClick(zweiD); });
    auto *hilfe = NeuesElement<QToolButton>(bearbeiten, "SpeedButton168", QRect(), QStringLiteral("Hilfe"));
    QObject::connect(hilfe, &QToolButton::clicked, hilfe, [hilfe] { OeffneSeite(hilfe, Geometriehilfeseite()); });
    auto *galerie = NeuesElement<QToolButton>(bearbeiten, "SpeedButton266", QRect(), QStringLiteral("Galerie"));
    QObject::connect(galerie, &QToolButton::clicked, galerie, [galerie] {
        const bool eben = !Form1 || !Form1->TabSet1 || Form1->TabSet1->currentIndex() == mGeometrie;
        OeffneSeite(galerie, QLatin1String(eben ? "galerie3.html" : "galerie10.html"));
    });
    for (QToolButton *k : {hilfe, galerie})
        k->setProperty("zuletzt", true);
    OrdneKnopfreihen(bearbeiten, 22, 8, 4, [bearbeiten](int, int) {
        // The 3D coordinate-system group follows below.
        if (QWidget *panel = bearbeiten->parentWidget())
            if (auto *raum = GibElementFallsGebaut<QWidget>(panel, QStringLiteral("GroupBox16"), Qt::FindDirectChildrenOnly)) {
                raum->move(raum->x(), bearbeiten->geometry().bottom() + bearbeiten->width() * 6 / 276);
                // The assistants' twins side by side below it.
                const int oben = raum->geometry().bottom() + bearbeiten->width() * 6 / 276;
                const int breite = (bearbeiten->width() - 4) / 2;
                int links = bearbeiten->x();
                for (const char *name : {"FlaechenB2", "WuerfelB2"})
                    if (auto *zwilling = GibElementFallsGebaut<QWidget>(panel, QLatin1String(name), Qt::FindDirectChildrenOnly)) {
                        zwilling->setGeometry(links, oben, breite, zwilling->height());
                        links += breite + 4;
                    }
            }
    });
    ErzeugeWerkzeugknoepfe(f, zeichnen);
    // Built after the window was shown (a rebuilt panel), the groups show themselves.
    zeichnen->show();
    bearbeiten->show();

    ErzeugeZubehoermenue(f);
    ErzeugeInfotabellenmenue(f);
    RichteBaukastenknoepfeEin(f);

    // A list button shows while the module has its dialog.
    ZeigeListenknoepfe();
    if (f.TabSet1)
        QObject::connect(f.TabSet1, &QTabBar::currentChanged, &f, [] { ZeigeListenknoepfe(); });

    // The user's click on a variant tab asks the reset question; a tab set by the program
    // does not.
    if (f.TabControl5) {
        // A click on the tab already shown changes nothing, so it must not leave the flag set
        // for the next switch by a document or an example.
        QObject::connect(f.TabControl5, &QTabBar::tabBarClicked, &f,
                         [&f](int index) { VarianteGeklickt() = index >= 0 && index != f.TabControl5->currentIndex(); });
        QObject::connect(f.TabControl5, &QTabBar::currentChanged, &f, [] {
            const bool gefragt = std::exchange(VarianteGeklickt(), false);
            TabControl5Change(gefragt);
        });
    }
}

// Switching geometry's variant: stores it, renames the arrow kind and may offer a reset.
void TabControl5Change(bool gefragt)
{
    TForm1 *f = Form1;
    if (!f || !f->TabSet1 || f->TabSet1->currentIndex() != mGeometrie || !f->TabControl5)
        return;
    const bool einfach = f->TabControl5->currentIndex() == 0;
    Einstellungen.GeometrieEinfach = einfach;
    AllesSp.Form1Sp.Bool1 = einfach;
    SpeichereEinstellung();
    // The fourth kind of the two-point dialogs: "Pfeil" in variant I, "Vektor" in variant II.
    for (int c = 0; c < 4; ++c)
        if (TGeraden2Dlg *d = GibZweipunktDialog(c)) {
            d->ComboBox2->setItemText(3, Sprachtext(einfach ? 732 : 583));
            d->ComboBox2->update();
        }
    f->TabSet1Click(f->TabControl5);
    const QString frage = GibResetFrage(mGeometrie, einfach);
    if (BestaetigungDlg)
        BestaetigungDlg->Label1->setText(frage);
    VerarbeiteNachrichten();
    if (gefragt && StelleResetFrage && StelleResetFrage(frage) == ModalJa && ResetAllerModule)
        ResetAllerModule();
}

void FlaechenBClick()
{
    QWidget *assistent = GibFormular(QStringLiteral("FlaechenW"));
    if (assistent && assistent->isVisible()) {
        assistent->hide();
        return;
    }
    if (Form1)
        TracebuttonClick(GibElement<QObject>(Form1, QStringLiteral("FlaechenB")));
}

void InstalliereGeometriepaneldienste()
{
    Dienste().TabControl5Change = [] { TabControl5Change(false); };
    Dienste().ErzeugeGeometriepanel = [] {
        if (Form1)
            ErzeugeGeometriepanel(*Form1);
    };
}
