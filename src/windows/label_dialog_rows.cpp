// The label pages of the label dialog beyond text, size and switches: colour and font of a
// label, its over-mark, the special-character keypad and the size buttons for all labels.
#include "windows/label_dialog.h"

#include "platform/control_kit.h"
#include "platform/glyphs.h"
#include "document/document_globals.h"
#include "shell/shell_routines.h"
#include "shell/symbol_keypad.h"
#include "shell/text_table.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"
#include "windows/graph_window.h"

#include <QMoveEvent>
#include <QColorDialog>
#include <QEvent>
#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <functional>

namespace {

// The keypad's strings in the order of its buttons; the delta button inserts the increment
// sign U+2206 although it shows the Greek capital delta.
const char *const kTasten[] = {"Δ", "Σ", "Φ", "<t>", "</t>", "<h>", "</h>", "π", "µ", "±",
                               "∞", "σ", "≠", "≥", "≤", "α", "β", "γ", "δ", "ε",
                               "φ", "ω", "<hh>", "</hh>", "<ht>", "</ht>", "×", "¬", "∙", "∂",
                               "∫", "≈", "ϑ", "∑", "√", "η", "∏", "ρ", "→", "↦",
                               "τ", "λ", "Ω", "Ψ", "∈", "⇒", "∉", "⊂", "ℝ", "∪"};

// The axis page's keypad shows and writes the middle dot U+00B7 in place of the bullet
// operator; the label pages' delta button writes the increment sign.
QString Tastenbeschriftung(int i, bool achsen)
{
    return achsen && i == 28 ? QString(QChar(0x00B7)) : QString::fromUtf8(kTasten[i]);
}

QString Tastentext(int i, bool achsen)
{
    return !achsen && i == 0 ? QString(QChar(0x2206)) : Tastenbeschriftung(i, achsen);
}

// The 50 buttons of a keypad in `gruppe` from the point (links, oben) on, `spalten` to a row,
// each `breite` wide and 2 pixels apart, each handing its string to `klick`.
std::vector<QToolButton *> BaueTastenfeld(QWidget *gruppe, bool achsen, int spalten, int links, int oben,
                                          int breite, const std::function<QString(int)> &name,
                                          const std::function<void(const QString &)> &klick)
{
    std::vector<QToolButton *> tasten;
    for (int i = 0; i < 50; ++i) {
        auto *k = NeuesElement<QToolButton>(gruppe, name(i), QRect(links + (i % spalten) * (breite + 2), oben + (i / spalten) * 28, breite, 26));
        k->setText(Tastenbeschriftung(i, achsen));
        if (kTasten[i][0] == '<') { // the markup tags in a smaller face, so they fit
            QFont klein = k->font();
            klein.setPixelSize(8);
            k->setFont(klein);
        }
        QObject::connect(k, &QToolButton::clicked, gruppe, [klick, i, achsen] { klick(Tastentext(i, achsen)); });
        tasten.push_back(k);
    }
    return tasten;
}

QColor AlsQColor(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void Neuzeichnen()
{
    if (Graphik)
        Graphik->GraphikResize();
}

} // namespace

void TBeschriftungDlg::BaueTasten()
{
    auto *gruppe = new QGroupBox(Panel2);
    gruppe->setObjectName(QStringLiteral("GroupBox7"));
    gruppe->setGeometry(668, 0, 156, 300); // room for its title in either language
    gruppe->setToolTip(QStringLiteral("Sonderzeichen einfügen"));
    Tasten = BaueTastenfeld(
        gruppe, false, 5, 5, 18, 28,
        [](int i) {
            // The symbols the lists name, and the markup tags with their hints.
            const std::pair<int, const char *> bekannt[] = {
                {0, "BDelta"},  {1, "BSum"},     {2, "BGPhi"},     {3, "Bdurch"},    {4, "BitBtn1"},
                {5, "BitBtn2"}, {6, "BitBtn3"},  {22, "BitBtn20"}, {23, "BitBtn21"}, {24, "BitBtn22"},
                {25, "BitBtn23"}};
            for (const auto &[nummer, name] : bekannt)
                if (nummer == i)
                    return QString::fromLatin1(name);
            return QStringLiteral("BTaste%1").arg(i + 1);
        },
        [this](const QString &text) { BDeltaClick(text); });
    const struct
    {
        const char *name;
        const char *glyphe;
        void (TBeschriftungDlg::*klick)(QObject *);
    } pfeile[] = {{"Pfeil_l", "size_smaller", &TBeschriftungDlg::Pfeil_lClick},
                  {"Pfeil_r", "size_larger", &TBeschriftungDlg::Pfeil_rClick}};
    int x = 8;
    for (const auto &p : pfeile) {
        auto *k = NeuesElement<QToolButton>(this, QLatin1String(p.name), QRect(x, kBeschriftungsfuss + 4, 22, 22));
        SetzeGlyphe(k, QLatin1String(p.glyphe));
        const auto klick = p.klick;
        connect(k, &QToolButton::clicked, this, [this, klick, k] { (this->*klick)(k); });
        x += 24;
    }
    NeuesElement<QLabel>(this, QStringLiteral("Label28"), QRect(x + 4, kBeschriftungsfuss + 6, 100, 18), QStringLiteral("Schriftgröße"));
    auto *hilfe = NeuesElement<QPushButton>(this, QStringLiteral("BitBtn5"), QRect(530, kBeschriftungsfuss, 80, 28), QStringLiteral("Hilfe"));
    connect(hilfe, &QPushButton::clicked, this, [this, hilfe] { BitBtn5Click(hilfe); });
    auto *regler = NeuesElement<QSlider>(this, QStringLiteral("TrackBar2"), QRect(x + 110, kBeschriftungsfuss + 6, 140, 20));
    RichteTransparenzreglerEin(regler);
    regler->setToolTip(QStringLiteral("Transparenz"));
    connect(regler, &QSlider::valueChanged, this, [this](int alpha) { SetzeTransparenz(this, alpha); });
}

void TBeschriftungDlg::BaueAchsentasten()
{
    // A window of its own under the opener, as the graph window's symbol keypad: it stays open
    // while the user writes several symbols, and the focus rule gives the caption it writes
    // into the keys after each (a popup would hold the keyboard, and the key typed next was lost).
    Achsentastenfeld = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
    Achsentastenfeld->setObjectName(QStringLiteral("PanelAchsentasten"));
    Achsentastenfeld->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *gruppe = new QGroupBox(QStringLiteral(" Sonderzeichen einfügen "), Achsentastenfeld);
    gruppe->setObjectName(QStringLiteral("GroupBox5"));
    // Keys as wide as the label pages' ones: the markup tags ("</hh>") need the room.
    constexpr int spalten = 10, breite = 28;
    gruppe->setGeometry(4, 4, 8 + spalten * (breite + 2), 22 + 50 / spalten * 28);
    Achsentastenfeld->resize(gruppe->width() + 8, gruppe->height() + 8);
    Achsentasten = BaueTastenfeld(
        gruppe, true, spalten, 4, 18, breite, [](int i) { return QStringLiteral("BitBtn%1").arg(30 + i); },
        [this](const QString &text) { BitBtn30Click(text); });
    // As the symbol keypad's: a click leaves the caption its caret.
    for (QToolButton *k : Achsentasten)
        k->setFocusPolicy(Qt::NoFocus);
    // The opener beside the font size of each caption: the keypad writes into that caption.
    const char *const namen[] = {"SonderzeichenX", "SonderzeichenY"};
    for (int h = 0; h < 2; ++h) {
        auto *k = new QToolButton(Achsen[std::size_t(h)].Titelgruppe);
        k->setObjectName(QLatin1String(namen[h]));
        k->setGeometry(134, 20, 130, 24);
        k->setText(QStringLiteral("Sonderzeichen"));
        k->setToolTip(QStringLiteral("Sonderzeichen einfügen"));
        connect(k, &QToolButton::clicked, this, [this, h] { ZeigeAchsentasten(h == 1); });
        Achsentastenoeffner[std::size_t(h)] = k;
    }
    merkobject2 = Achsen[0].Titel;
}

// The opener of a caption shows the keypad under itself; pressed again for the same caption it
// hides it.
void TBeschriftungDlg::ZeigeAchsentasten(bool y)
{
    if (Achsentastenfeld->isVisible() && merkobject2 == Achsen[std::size_t(y)].Titel) {
        Achsentastenfeld->hide();
        return;
    }
    merkobject2 = Achsen[std::size_t(y)].Titel;
    merkobject2->setFocus();
    PlatziereAchsentasten();
    Achsentastenfeld->show();
}

void TBeschriftungDlg::PlatziereAchsentasten()
{
    const QWidget *oeffner = Achsentastenoeffner[merkobject2 == Achsen[1].Titel ? 1 : 0];
    if (Achsentastenfeld && oeffner)
        Achsentastenfeld->move(oeffner->mapToGlobal(QPoint(0, oeffner->height())));
}

// The axis keypad hangs under its opener: it goes along when the dialog is moved (left behind,
// it lay over the dialog's controls once the dialog was dragged beneath it).
void TBeschriftungDlg::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (Achsentastenfeld && Achsentastenfeld->isVisible())
        PlatziereAchsentasten();
}

// A symbol button: inserts its symbol into the last used caption edit (the x axis title at first).
void TBeschriftungDlg::BitBtn30Click(const QString &text)
{
    QLineEdit *ziel = merkobject2 ? merkobject2 : Achsen[0].Titel;
    FuegeSymbolEin(ziel, text); // the caption's change handler passes the text on
    ziel->setFocus();
}

// The axis keypad goes with the dialog.
void TBeschriftungDlg::hideEvent(QHideEvent *event)
{
    if (Achsentastenfeld)
        Achsentastenfeld->hide();
    QDialog::hideEvent(event);
}

bool TBeschriftungDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && FormShortCut(static_cast<QKeyEvent *>(event)->key()))
        return true;
    if (event->type() == QEvent::FocusIn)
    {
        for (int r = 1; r <= 9; ++r)
            if (watched == TextEdits[r])
                merkobject = TextEdits[r];
        for (const TAchsenhaelfte &a : Achsen)
            if (watched == a.Titel)
                merkobject2 = a.Titel;
    }
    return QDialog::eventFilter(watched, event);
}

void WaehleSchriftfarbe(QWidget *eltern, TSchrift &s)
{
    const QColor neu = QColorDialog::getColor(AlsQColor(s.color), eltern);
    if (neu.isValid())
        s.color = TColor(neu.red() | (neu.green() << 8) | (neu.blue() << 16));
}

void WaehleSchrift(QWidget *eltern, TSchrift &s)
{
    QFont alt(s.name, s.size);
    alt.setBold(s.style & fsBold);
    alt.setItalic(s.style & fsItalic);
    alt.setUnderline(s.style & fsUnderline);
    alt.setStrikeOut(s.style & fsStrikeOut);
    bool ok = false;
    const QFont neu = QFontDialog::getFont(&ok, alt, eltern);
    if (!ok)
        return;
    s.name = neu.family();
    if (neu.pointSize() > 0)
        s.size = neu.pointSize();
    s.style = TFontStyles((neu.bold() ? fsBold : 0) | (neu.italic() ? fsItalic : 0) |
                          (neu.underline() ? fsUnderline : 0) | (neu.strikeOut() ? fsStrikeOut : 0));
}

// A row's colour button: picks the font colour of that label and redraws.
void TBeschriftungDlg::SpeedButton4Click(int r)
{
    WaehleSchriftfarbe(this, Beschriftungen[Nummer(r)].Schrift);
    zeigeBeschr(Farbknoepfe[r]);
    update();
    Neuzeichnen();
}

// A row's font button: picks the font of that label and redraws.
void TBeschriftungDlg::SpeedButton23Click(int r)
{
    WaehleSchrift(this, Beschriftungen[Nummer(r)].Schrift);
    zeigeBeschr(Schriftknoepfe[r]);
    update();
    Neuzeichnen();
}

void TBeschriftungDlg::UeberzeichenClick(int r, int m)
{
    static constexpr int kCodes[] = {10, 30, 20};
    const bool unten = Marken[r][std::size_t(m)]->isChecked();
    for (int i = 0; i < 3; ++i)
        if (i != m)
            Marken[r][std::size_t(i)]->setChecked(false);
    Beschriftungen[Nummer(r)].Art = unten ? kCodes[m] : -1;
    Neuzeichnen();
}

void TBeschriftungDlg::BDeltaClick(const QString &text)
{
    QLineEdit *ziel = merkobject ? merkobject : TextEdits[1];
    ziel->insert(text); // replaces the selection; the change handler stores the text
    ziel->setFocus();
}

namespace {

// Changes the sizes of the labels 1..27 by `schritt` points, or of the axis records 1..4 by
// one point on the axis page; shrinking stops above 6 points.
void AendereGroessen(bool achsenseite, int richtung)
{
    const int schritt = achsenseite ? 1 : 2;
    const int bis = achsenseite ? 4 : 27;
    for (int i = 1; i <= bis; ++i) {
        TSchrift &s = (achsenseite ? Achsenbeschriftungen[i] : Beschriftungen[i]).Schrift;
        if (richtung > 0)
            s.size += schritt;
        else if (s.size > 6)
            s.size -= schritt;
    }
}

} // namespace

void TBeschriftungDlg::Pfeil_lClick(QObject *Sender)
{
    AendereGroessen(TabControl1->currentIndex() == 3, -1);
    zeigeBeschr(Sender);
    update();
    Neuzeichnen();
}

void TBeschriftungDlg::Pfeil_rClick(QObject *Sender)
{
    AendereGroessen(TabControl1->currentIndex() == 3, +1);
    zeigeBeschr(Sender);
    update();
    Neuzeichnen();
}

bool TBeschriftungDlg::FormShortCut(int key)
{
    const int seite = TabControl1->currentIndex();
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        TabControl1->setCurrentIndex((seite + (key == Qt::Key_PageUp ? 1 : 3)) % 4);
        return true;
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    if (seite > 2)
        return true;
    int zeile = 0;
    for (QWidget *w = focusWidget(); w && !zeile; w = w->parentWidget())
        zeile = w->property("tag").toInt();
    if (zeile < 1 || zeile > 9)
        return true;
    zeile += key == Qt::Key_Down ? 1 : -1;
    if (zeile < 1 || zeile > 9) {
        // Past the first or the last row: the neighbouring label page, refilled.
        const QSignalBlocker stumm(TabControl1);
        TabControl1->setCurrentIndex((seite + (zeile > 9 ? 1 : 2)) % 3);
        zeigeBeschr(TabControl1);
        zeile = zeile > 9 ? 1 : 9;
    }
    TextEdits[zeile]->setFocus();
    TextEdits[zeile]->end(false);
    return true;
}

// Opens the help page that fits the open tab and the current module.
void TBeschriftungDlg::BitBtn5Click(QObject *Sender)
{
    auto *knopf = qobject_cast<QPushButton *>(Sender);
    if (!knopf)
        return;
    QString seite = QStringLiteral("/bb3.html");
    if (TabControl1->currentIndex() != 3) {
        const int modul = Graphik && Graphik->TabSet1 ? Graphik->TabSet1->currentIndex() : mFunktionen;
        seite = modul == mFunktionen ? QStringLiteral("/fb4.html")
                : modul == m3DGeometrie ? QStringLiteral("/3d4.html")
                                        : QStringLiteral("/G") + QStringLiteral("I") + QStringLiteral("b.html");
    }
    knopf->setToolTip(Sprachtext(521) + seite);
    OeffneBitBtnHinweis(knopf);
    knopf->setToolTip(QString());
}
