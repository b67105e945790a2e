#include "geometry2d/kit_window.h"
#include "platform/glyphs.h"
#include "geometry2d/panel_tools.h"
#include "platform/control_lookup.h"

#include "document/document_globals.h"
#include "functions/object_dialog_rows.h"
#include "geometry2d/dialog_kit.h"
#include "geometry2d/tool_selector.h"
#include "platform/colors.h"
#include "platform/core/number_text.h"
#include "platform/event_hook.h"
#include "platform/text_fit.h"
#include "shell/services.h"
#include "shell/settings_record.h"
#include "shell/shell_routines.h"
#include "windows/graph_window.h"
#include "windows/main_window.h"
#include "windows/module.h"
#include "windows/module_tab_set.h"

#include <QHideEvent>
#include <QResizeEvent>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include <vector>

namespace {

// A round lamp of the traffic light.
class TLampe : public QWidget
{
public:
    TLampe(QWidget *eltern, const char *name, int y, TColor farbe) : QWidget(eltern), farbe_(farbe)
    {
        setObjectName(QLatin1String(name));
        setGeometry(11, y, 7, 7);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(ColorToQColor(farbe_));
        p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
    }

private:
    TColor farbe_;
};

// The traffic light's housing with its three dark lamps.
QPixmap Ampelbild(int breite, int hoehe)
{
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(QColor(64, 64, 64));
    p.drawRoundedRect(QRectF(8.5, 1.5, 12, hoehe - 3.0), 3, 3);
    p.setBrush(QColor(30, 30, 30));
    for (int y : {4, 14, 24})
        p.drawEllipse(QRectF(11.5, y + 0.5, 6, 6));
    return bild;
}

// The kit buttons of the geometry panel: one row each at the bottom of their group while they
// show; the group grows by those rows and the editing group below moves with it.
class TBaukastenreihen : public QObject
{
public:
    TBaukastenreihen(QWidget *gruppe, std::vector<QToolButton *> knoepfe)
        : QObject(gruppe), gruppe_(gruppe), knoepfe_(std::move(knoepfe))
    {
        for (QToolButton *k : knoepfe_)
            k->installEventFilter(this);
    }
    // Full-width buttons; the drawing group places them below its snap row and follows their
    // visibility with its height.
    void Ordne()
    {
        // Buttons taken into the tool rows are laid out there.
        for (QToolButton *k : knoepfe_)
            if (k->parentWidget() == gruppe_)
                k->setGeometry(8, k->y(), gruppe_->width() - 16, 24);
        OrdneZeichengruppeNeu(gruppe_);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::ShowToParent || ereignis->type() == QEvent::HideToParent)
            Ordne();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QWidget *gruppe_;
    std::vector<QToolButton *> knoepfe_;
};

} // namespace

TBaukastenDlg::TBaukastenDlg(const char *name, const QString &titel, int breite, int hoehe, int modus,
                             const char *hilfeseite)
    : modus_(modus), hilfeseite_(hilfeseite)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(titel);
    RichteWerkzeugfensterEin(this, breite, hoehe);
    SetzeTransparenz(this, 230);
}

void TBaukastenDlg::ErzeugeAmpel(int x, int y)
{
    Panel1 = NeuesElement<QWidget>(this, "Panel1", QRect(x, y, 30, 36));
    Image1 = NeuesElement<QLabel>(Panel1, "Image1", QRect(0, 0, 30, 36));
    Image1->setPixmap(Ampelbild(30, 36));
    // The lamps lie on the picture, at the same place in it as in the panel.
    Shape6 = new TLampe(Image1, "Shape6", 4, 0x0000FF);  // red
    Shape5 = new TLampe(Image1, "Shape5", 14, 0x3C9DFF); // amber
    Shape4 = new TLampe(Image1, "Shape4", 24, 0x00FF00); // lime
}

void TBaukastenDlg::ErzeugeAblagezeile(int y)
{
    BitBtn5b = NeuesElement<QPushButton>(this, "BitBtn5b", QRect(4, y, 24, 24), QStringLiteral("?"));
    SetzeGlyphe(BitBtn5b, QStringLiteral("question_mark"));
    BitBtn1 = NeuesElement<QPushButton>(this, "BitBtn1", QRect(30, y, 58, 24), QStringLiteral("&Ablegen"));
    Label16 = NeuesElement<QLabel>(this, "Label16", QRect(91, y + 4, 18, 16), QStringLiteral("bei"));
    Label15 = NeuesElement<QLabel>(this, "Label15", QRect(110, y + 4, 16, 16), QStringLiteral("A("));
    Edit8 = NeuesElement<QLineEdit>(this, "Edit8", QRect(127, y + 1, 28, 22), QStringLiteral("1"));
    Label13 = NeuesElement<QLabel>(this, "Label13", QRect(156, y + 4, 6, 16), QStringLiteral("|"));
    Edit9 = NeuesElement<QLineEdit>(this, "Edit9", QRect(163, y + 1, 28, 22), QStringLiteral("1"));
    Label14 = NeuesElement<QLabel>(this, "Label14", QRect(193, y + 4, 6, 16), QStringLiteral(")"));
    for (QLineEdit *e : {Edit8, Edit9})
        FaerbeKoordinate(e, true);
    connect(BitBtn5b, &QPushButton::clicked, this, [this] { BitBtn5bClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Edit8, &QLineEdit::textChanged, this, [this] { Edit8Change(); });
    connect(Edit9, &QLineEdit::textChanged, this, [this] { Edit9Change(); });
    // A new size or font of "bei" or "A(" (the interface scale, a fitting) orders the row again.
    for (const QEvent::Type art : {QEvent::FontChange, QEvent::Resize}) {
        auto *haken = new TEreignishaken(this, art, [this](QObject *) { OrdneAblagezeile(); });
        Label16->installEventFilter(haken);
        Label15->installEventFilter(haken);
    }
    OrdneAblagezeile();
}

void TBaukastenDlg::ampel(int n)
{
    for (QWidget *lampe : {Shape4, Shape5, Shape6})
        lampe->hide();
    if (n == 1)
        Shape6->show();
    else if (n == 2)
        Shape5->show();
    else if (n == 3)
        Shape4->show();
}

int TBaukastenDlg::Ampelstand() const
{
    if (!Shape6->isHidden())
        return 1;
    if (!Shape5->isHidden())
        return 2;
    return Shape4->isHidden() ? 0 : 3;
}

// "&Ablegen": places the built figure at the placing point.
void TBaukastenDlg::BitBtn1Click()
{
    LegeAb(QPointF(xAblage, yAblage));
}

// Opens the help page of the kit.
void TBaukastenDlg::BitBtn5bClick()
{
    OeffneDialoghilfe(BitBtn5b, QString::fromLatin1(hilfeseite_));
}

// The placing point: 1 where an edit holds no number.
void TBaukastenDlg::Edit8Change()
{
    xAblage = LiesWert(Edit8, true).value_or(1.0);
}

// The placing point's y: 1 where the edit holds no number.
void TBaukastenDlg::Edit9Change()
{
    yAblage = LiesWert(Edit9, true).value_or(1.0);
}

std::optional<double> TBaukastenDlg::LiesWert(QLineEdit *edit, bool getippt)
{
    const QString text = getippt ? NimmZahlAn(edit) : edit->text();
    if (const auto wert = TextToFloat(ErsetzeFremdenTrenner(text, TTrennerErsatz::Alle)))
        return double(*wert);
    return std::nullopt;
}

bool TBaukastenDlg::GeometrieEinfach()
{
    return GeometrieIGezeigt();
}

QString TBaukastenDlg::Laengeneinheit()
{
    return Graphik && Graphik->cm1 ? Graphik->cm1->text() : QStringLiteral("cm");
}

void TBaukastenDlg::OrdneAblagezeile()
{
    if (!Label16 || !Label15 || !Edit8 || !Label13 || !Edit9 || !Label14 || ordnetZeile_)
        return;
    ordnetZeile_ = true;
    // Measured in each label's own font: a font the fitting made smaller for a narrower place
    // before gets its room again, so "bei" and "A(" show in one size.
    const auto breite = [](const QLabel *l) { return QFontMetrics(GibEigeneSchrift(l), l).horizontalAdvance(l->text()); };
    // "bei" as wide as its text, "A(" 4 pixels behind it; the rest of the row follows.
    Label16->resize(breite(Label16) + 1, Label16->height());
    const int x15 = Label16->x() + breite(Label16) + 4;
    Label15->setGeometry(x15, Label15->y(), breite(Label15) + 2, Label15->height());
    Edit8->move(Label15->geometry().right() + 2, Edit8->y());
    Label13->move(Edit8->geometry().right() + 2, Label13->y());
    Edit9->move(Label13->geometry().right() + 2, Edit9->y());
    Label14->move(Edit9->geometry().right() + 3, Label14->y());
    // A font the fitting made smaller for the narrower place before comes back now.
    PasseSchriftAn(Label16);
    PasseSchriftAn(Label15);
    ordnetZeile_ = false;
}

bool TBaukastenDlg::event(QEvent *event)
{
    // A new caption (language) or font (scale) of the row's labels.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange)
        OrdneAblagezeile();
    return QDialog::event(event);
}

void TBaukastenDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    OrdneAblagezeile();
}

void TBaukastenDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    OrdneAblagezeile();
    if (!event->spontaneous())
        SpeedButton1Click(nullptr);
}

void TBaukastenDlg::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Closed by the user while its tool is active: no tool. The tool selector hides a kit
    // only after it chose another tool.
    if (!event->spontaneous() && Modusnummer == modus_ && Graphik && Graphik->UrsprungButton)
        TracebuttonClick(Graphik->UrsprungButton);
}

void TBaukastenDlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    Rufe(Dienste().Graphik_Statusanzeige);
}

void RichteBaukastenknoepfeEin(TForm1 &f)
{
    auto *zeichnen = GibElement<QWidget>(&f, QStringLiteral("GroupBox5U1"));
    if (!zeichnen)
        return;
    const struct
    {
        const char *knopf, *text, *werkzeug;
    } kKnoepfe[] = {{"DreiecksbaukastenButton", "Baukasten für Dreiecke", "Dreieckbauk1"},
                    {"VierecksbaukastenButton", "Baukasten für Vierecke", "Viereckbauk1"}};
    std::vector<QToolButton *> knoepfe;
    for (const auto &k : kKnoepfe) {
        // A button the module table made already keeps its visibility; a new one shows.
        auto *knopf = GibElementFallsGebaut<QToolButton>(&f, QLatin1String(k.knopf));
        const bool sichtbar = !knopf || !knopf->isHidden();
        if (!knopf)
            knopf = NeuesElement<QToolButton>(zeichnen, k.knopf, QRect(), QString::fromUtf8(k.text));
        knopf->setParent(zeichnen);
        knopf->setVisible(sichtbar);
        if (knopf->text().isEmpty())
            knopf->setText(QString::fromUtf8(k.text));
        knopf->setCheckable(true);
        const char *werkzeug = k.werkzeug;
        QObject::connect(knopf, &QToolButton::clicked, &f, [werkzeug] {
            if (Graphik)
                if (QObject *auswahl = GibElement<QObject>(Graphik, QLatin1String(werkzeug)))
                    TracebuttonClick(auswahl);
        });
        knoepfe.push_back(knopf);
    }
    (new TBaukastenreihen(zeichnen, std::move(knoepfe)))->Ordne();
}
