// The formula keyboard and the symbol panel of the function panel, the angle unit shown on
// all its buttons, the function library menu of the term edits and the gallery button.
#include "windows/main_window.h"

#include "platform/control_lookup.h"
#include "document/document_globals.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"
#include "functions/formula_keyboard.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "functions/range_input.h"
#include "platform/event_hook.h"
#include "platform/core/numbers.h"
#include "shell/help_link.h"
#include "shell/services.h"
#include "shell/shell_routines.h"
#include "shell/symbol_keypad.h"
#include "shell/text_table.h"
#include "windows/control_table.h"
#include "windows/graph_window.h"
#include "windows/row_settings.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

using F = TForm1;

const TSteuerelement<F, QToolButton> kGalerie[] = {
    {&F::SpeedButton259, "SpeedButton259", "Panel1", {48, 76, 60, 20}, "Galerie"},
};

// The keyboard stands below the row tools of the function panel, above the accessory group
// `PanelZub` at the bottom.
constexpr QRect kTastaturplatz{4, 296, 276, 0};
constexpr int kTastenhoehe = 19;

// The function library menu: groups (level 0, `gruppe` set) with their items (level 1) after
// them, and single items at level 0. The label lists give the captions.
struct TMenueEintrag
{
    const char *name;
    bool gruppe;
    bool eingerueckt;
};
const TMenueEintrag kBibliothek[] = {
    {"Funktionen3", false, false},
    {"N42", false, false},
    {"N3DFunktionen2", false, false},
    {"N3DFunktionen3", true, false},
    {"Sattel2", false, true},
    {"Roehre2", false, true},
    {"Kuppel1", false, true},
    {"Kegel2", false, true},
    {"Pyramide2", false, true},
    {"Berg1", false, true},
    {"BergundTal1", false, true},
    {"Winkel11", false, true},
    {"Winkel21", false, true},
    {"BdAa", false, false},
    {"BibFormeln1", false, false},
    {"Formeln2", true, false},
    {"fm1", false, true},
    {"fm2", false, true},
    {"fm3", false, true},
    {"fm4", false, true},
    {"fm5", false, true},
    {"fph1", false, true},
    {"fph2", false, true},
    {"fph3", false, true},
    {"Polarkoordinaten1", true, false},
    {"Gerade1", false, true},
    {"Kreis1", false, true},
    {"Ellipse1", false, true},
    {"ArchimedischeSpirale1", false, true},
    {"HyperbolischeSpirale1", false, true},
    {"LogarithmischeSpirale1", false, true},
    {"KrummstabLituus1", false, true},
    {"Lemniskate", false, true},
    {"Zissoide1", false, true},
    {"Strophoide1", false, true},
    {"KartesischesBlatt1", false, true},
    {"PascalscheSchnecke1", false, true},
    {"Insekt1", false, true},
    {"Butterfly1", false, true},
    {"Rose1", false, true},
    {"Parametergleichungt1", true, false},
    {"Kreisverschoben1", false, true},
    {"Ellipseverschoben1", false, true},
    {"Lissajous11", false, true},
    {"Lissajous21", false, true},
    {"Lissajous31", false, true},
    {"Lissajous41", false, true},
    {"Spirograph11", false, true},
    {"Spirograph21", false, true},
    {"Spirograph31", false, true},
    {"NeilscheParabel1", false, true},
    {"Normalparabelgedreht1", false, true},
    {"GedmpfteLissajouKurve1", false, true},
    {"GedmpfteLissajouKurve11", false, true},
    {"GedmpfteLissajouKurve31", false, true},
    {"Harmonograph11", false, true},
    {"Harmonograph12", false, true},
    {"Harmonograph13", false, true},
    {"LineareFunktion2", true, false},
    {"ParallelezurxAchse1", false, true},
    {"Ursprungsgerade2", false, true},
    {"Gerademitm2undb12", false, true},
    {"QuadratischeFunktion1", true, false},
    {"Normalparabel2", false, true},
    {"Normalparabel3", false, true},
    {"Normalparabel1nachrechts2nachunten1", false, true},
    {"Parbel2Gradesa1", false, true},
    {"Potenzfunktionen1", true, false},
    {"Parabel3Grades1", false, true},
    {"Hyperbel1", false, true},
    {"Wurzelfunktionen1", true, false},
    {"Quadratwurzel1", false, true},
    {"Kubikwurzel1", false, true},
    {"Halbkreis1", false, true},
    {"Exponentialfunktion1", true, false},
    {"Basis21", false, true},
    {"eFunktion2", false, true},
    {"Wachstumsfunktion2", false, true},
    {"Zerfallsfunktion2", false, true},
    {"Logarithmusfunktion1", true, false},
    {"zurBasis21", false, true},
    {"zurBasis101", false, true},
    {"zurBasise1", false, true},
    {"Winkelfunktionen1", true, false},
    {"Sinusfunktion1", false, true},
    {"phasenverschobenerKosinus1", false, true},
    {"Arcustangens1", false, true},
    {"ganzrationaleFunktion2", true, false},
    {"N4GradesNullstellen1und21", false, true},
    {"N4Gradesa2b3c1d1e31", false, true},
    {"gebrochenrationaleFunktion2", true, false},
    {"PolohneVZW2", false, true},
    {"PolmitVZW2", false, true},
    {"Funktionenscharen1", true, false},
    {"Geraden1", false, true},
    {"Parabeln1", false, true},
    {"Potenzfunktionen2", false, true},
    {"Hyperbeln1", false, true},
    {"Sinusfunktionen2", false, true},
    {"eFunktionen3", false, true},
};

// The eight trigonometric buttons, coloured by the angle unit.
const char *const kWinkelknoepfe[] = {"Bsin", "Bcos", "Btan", "Bcot",
                                      "Barcsin", "Barccos", "Barctan", "Barccot"};

// The small arrow of the library button inside the term edits.
QIcon Bibliothekssymbol()
{
    QPixmap bild(14, 14);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    const QPoint dreieck[] = {QPoint(3, 5), QPoint(11, 5), QPoint(7, 10)};
    p.drawPolygon(dreieck, 3);
    return QIcon(bild);
}

// Inserts `token` over the selection or at the caret of `ziel`; the new text runs the edit's
// change handler, the caret stands behind the token.
void SchreibeEin(QLineEdit *ziel, const QString &token)
{
    const int s = ziel->hasSelectedText() ? ziel->selectionStart() : ziel->cursorPosition();
    const TEinfuegung neu = FuegeEin(ziel->text(), s, int(ziel->selectedText().size()), token);
    ziel->setText(neu.Text);
    ziel->setFocus();
    ziel->setCursorPosition(neu.Cursor);
}

} // namespace

std::optional<QString> GibGalerieAdresse(const QString &hilfebasis, int art)
{
    const char *seite = nullptr;
    switch (art) {
    case faExplizit: seite = "/galerie1.html"; break;
    case faPolar: seite = "/galerie6.html"; break;
    case faParameterPi:
    case faParameter: seite = "/galerie6.html#Parameter"; break;
    case faFlaeche: seite = "/galerie6.html#3D"; break;
    default: return std::nullopt;
    }
    QString basis = hilfebasis.trimmed();
    while (basis.endsWith(QLatin1Char('/')))
        basis.chop(1);
    // Only a web address without query or fragment is a base the page path can follow.
    const QUrl url(basis, QUrl::StrictMode);
    if (!IstWebAdresse(basis) || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return basis + QString::fromLatin1(seite);
}

void TForm1::ErzeugeEingabehilfen()
{
    ::ErzeugeSteuerelemente(this, kGalerie);
    SpeedButton259->setToolTip(Sprachtext(526));
    connect(SpeedButton259, &QToolButton::clicked, this,
            [this] { SpeedButton259Click(SpeedButton259); });
    PanelFkt = NeuesElement<QFrame>(Panel1, QStringLiteral("PanelFkt"), kTastaturplatz.adjusted(0, 0, 0, GibTastaturzeilen() * kTastenhoehe));
    for (const TTaste &taste : GibTastatur()) {
        auto *knopf = NeuesElement<QPushButton>(PanelFkt, QString::fromLatin1(taste.name), GibTastenplatz(taste, PanelFkt->width(), kTastenhoehe), QString::fromUtf8(taste.text));
        knopf->setFocusPolicy(Qt::NoFocus);
        connect(knopf, &QPushButton::clicked, this, [this, knopf] { ClickButton(knopf); });
    }
    Bsin = GibElement<QPushButton>(PanelFkt, QStringLiteral("Bsin"));
    if (auto *omega = GibElement<QPushButton>(PanelFkt, QStringLiteral("Byvonx2Pi")))
        omega->installEventFilter(
            new TEreignishaken(this, QEvent::Enter, [this](QObject *ziel) { Byvonx2PiMouseEnter(ziel); }));
    Tastaturanpassen();
    connect(Bog, &QToolButton::clicked, this, [this] { BogClick(Bog); });
    connect(Bog2, &QToolButton::clicked, this, [this] { Bog2Click(Bog2); });

    // The symbol panel opens over the parameter rows and its own toggle, right above the
    // formula edit it writes into; its close button releases the toggle.
    SpeedButton225 = new QToolButton(GroupBox67);
    SpeedButton225->setObjectName(QStringLiteral("SpeedButton225"));
    SpeedButton225->setCheckable(true);
    SpeedButton225->setText(Sprachtext(1973));
    SpeedButton225->setGeometry(166, 118, 106, 22);
    QFont klein = SpeedButton225->font();
    klein.setPointSizeF(klein.pointSizeF() - 1);
    SpeedButton225->setFont(klein);
    connect(SpeedButton225, &QToolButton::clicked, this,
            [this] { SpeedButton225Click(SpeedButton225); });
    PanelSonderzeichen = new TSymbolfeld(GroupBox67);
    PanelSonderzeichen->move(78, 0);
    PanelSonderzeichen->hide();
    PanelSonderzeichen->beiSymbol = [this](QObject *knopf) { BitBtnEintrag(knopf); };
    PanelSonderzeichen->beiLoeschen = [this](QObject *knopf) { BitBtn5Click(knopf); };
    PanelSonderzeichen->beiSchliessen = [this](QObject *knopf) { SpeedButton228Click(knopf); };

    // The function library menu; the one-term inserts behind its items come with the example
    // library, until then the items are disabled.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu *gruppe = nullptr;
    for (const TMenueEintrag &e : kBibliothek) {
        const QString name = QString::fromLatin1(e.name);
        if (e.gruppe) {
            gruppe = PopupMenu1->addMenu(name);
            gruppe->setObjectName(name);
            continue;
        }
        QMenu *ziel = e.eingerueckt && gruppe ? gruppe : PopupMenu1;
        QAction *eintrag = ziel->addAction(name);
        eintrag->setObjectName(name);
        eintrag->setEnabled(false);
    }
    const QIcon symbol = Bibliothekssymbol();
    QAction *bib1 = Edit1->addAction(symbol, QLineEdit::TrailingPosition);
    bib1->setObjectName(QStringLiteral("Edit1RightButton"));
    connect(bib1, &QAction::triggered, this, [this] { Edit1RightButtonClick(Edit1); });
    QAction *bib4 = Editfkt4->addAction(symbol, QLineEdit::TrailingPosition);
    bib4->setObjectName(QStringLiteral("Editfkt4RightButton"));
    connect(bib4, &QAction::triggered, this, [this] { Editfkt4RightButtonClick(Editfkt4); });
}

// Sets the tip of the variable key: the parameter on the parameter curves tab, else the variable.
void TForm1::Byvonx2PiMouseEnter(QObject *Sender)
{
    // On the tab of parameter curves the key stands for the parameter, else for a variable.
    if (auto *knopf = qobject_cast<QWidget *>(Sender))
        knopf->setToolTip(Sprachtext(TabControl3 && TabControl3->currentIndex() == 2 ? 602 : 601));
}

void TForm1::ClickButton(QObject *Sender)
{
    auto *knopf = qobject_cast<QAbstractButton *>(Sender);
    if (!knopf)
        return;
    const QString name = knopf->objectName();
    // A head rewrites the equation, for curves the second equation too.
    if (const std::optional<TKopf> kopf = GibFunktionskopf(name)) {
        Edit1->setText(kopf->Gleichung);
        if (!kopf->Zweitgleichung.isEmpty())
            Edit1p->setText(kopf->Zweitgleichung);
        QLineEdit *ziel = edit1gek || kopf->Zweitgleichung.isEmpty() ? Edit1 : Edit1p;
        ziel->setFocus();
        ziel->end(false);
        return;
    }
    const std::optional<QString> token = GibTastentoken(name, knopf->text(), DecimalSeparator());
    if (!token)
        return;
    SchreibeEin(edit1gek ? Edit1 : Edit1p, *token);
    // The factorial is drawn as single points.
    if (name == QLatin1String("Bfak2") && AktuelleFunktion) {
        ComboBox2->setCurrentIndex(9);
        AktuelleFunktion->SetzeStaerke(9);
    }
}

void TForm1::Tastaturanpassen()
{
    if (!PanelFkt)
        return;
    const int art = GibFunktionsart(Funktionsnummer);
    const TTastenlage lage{art, ksid4->isChecked(), Zustand == ZustandSchar,
                           TabControl3->currentIndex()};
    for (QPushButton *knopf :
         PanelFkt->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        knopf->setVisible(IstTasteSichtbar(knopf->objectName(), lage));
    // The family panel takes the keyboard's place.
    PanelFkt->setVisible(art != faFesteParameter);
    if (art == faExplizit || art == faFlaeche || art == faFesteParameter)
        edit1gek = true;
}

void TForm1::BitBtnEintrag(QObject *Sender)
{
    QLineEdit *ziel = edit1gek ? Editfkt4 : Edit1p;
    const QString token = Sender ? GibSymboltoken(Sender->objectName()) : QString();
    if (token.isEmpty()) {
        ziel->setFocus();
        ziel->end(false);
        return;
    }
    SchreibeEin(ziel, token);
}

// Shows or hides the panel of special characters.
void TForm1::SpeedButton225Click(QObject *)
{
    PanelSonderzeichen->setVisible(SpeedButton225->isChecked());
    if (PanelSonderzeichen->isVisible())
        PanelSonderzeichen->raise();
}

// Closes the panel of special characters.
void TForm1::SpeedButton228Click(QObject *)
{
    SpeedButton225->setChecked(false);
    PanelSonderzeichen->hide();
}

// The delete key of the special characters: removes the character left of the cursor.
void TForm1::BitBtn5Click(QObject *)
{
    LoescheLinksVomCursor(edit1gek ? Editfkt4 : Edit1p);
}

void TForm1::BogClick(QObject *)
{
    const bool grad = Bog->isChecked();
    Bog2->setChecked(grad);
    if (Graphik && Graphik->Bog3)
        Graphik->Bog3->setChecked(grad);
    Bogaktualisieren();
    Edit1Change(Bog);
    if (Graphik)
        Graphik->GraphikResize(this);
}

// The second radians/degrees button: switches the unit together with the first.
void TForm1::Bog2Click(QObject *)
{
    Bog2->setChecked(!Bog->isChecked());
    Bog->setChecked(Bog2->isChecked());
    BogClick(Bog2);
}

void TForm1::Bogaktualisieren()
{
    const bool grad = Bog->isChecked();
    Achsenreserve[1].c = grad;
    Bog->setText(grad ? QStringLiteral("DEG") : QStringLiteral("RAD"));
    Bog2->setText(grad ? QStringLiteral("D") : QStringLiteral("R"));
    if (Graphik && Graphik->Bog3)
        Graphik->Bog3->setText(Bog2->text());
    const TColor farbe = grad ? 0x2B39C0 : 0x138813;
    for (const char *name : kWinkelknoepfe)
        if (auto *k = GibElement<QAbstractButton>(this, QString::fromLatin1(name)))
            SetzeSchriftfarbe(k, farbe);
}

namespace {

// Opens the library menu below `nachher`: `vorher` has the focus while it is open, `nachher`
// the focus and the caret at its end afterwards.
void OeffneBibliothek(TForm1 &f, QLineEdit *vorher, QLineEdit *nachher)
{
    vorher->setFocus();
    ZeigeMenue(f.PopupMenu1, nachher->mapToGlobal(QPoint(-2, nachher->height() - 4)));
    nachher->setFocus();
    nachher->end(false);
}

} // namespace

// The equation edit's library button: opens the function library menu below the edit.
void TForm1::Edit1RightButtonClick(QObject *)
{
    OeffneBibliothek(*this, Edit1, Edit1);
}

// The formula edit's library button: opens the function library menu below it.
void TForm1::Editfkt4RightButtonClick(QObject *)
{
    OeffneBibliothek(*this, Edit1, Editfkt4);
}

// Opens the gallery page of the current function kind.
void TForm1::SpeedButton259Click(QObject *Sender)
{
    auto *knopf = qobject_cast<QToolButton *>(Sender);
    if (!knopf)
        return;
    if (const std::optional<QString> adresse =
            GibGalerieAdresse(Sprachtext(521), GibFunktionsart(Funktionsnummer))) {
        knopf->setToolTip(*adresse);
        OeffneSpeedButtonHinweis(knopf);
    }
    knopf->setToolTip(Sprachtext(526));
}

void InstalliereZeileneinstellungsdienste()
{
    Dienste().Bogaktualisieren = [] {
        if (Form1)
            Form1->Bogaktualisieren();
    };
}
