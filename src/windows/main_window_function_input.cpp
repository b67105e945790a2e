// The function input of the main window: the equation edit of the current row, its second
// (y) equation for curves, their delete-left buttons and the twins in the graph window.
#include "windows/main_window.h"

#include "document/document_conversions.h"
#include "formula/function_object.h"
#include "platform/control_lookup.h"
#include "functions/edit_colors.h"
#include "functions/function_input.h"
#include "functions/function_rows.h"
#include "shell/program_start.h"
#include "shell/services.h"
#include "shell/text_table.h"
#include "windows/form_shape.h"
#include "windows/graph_window.h"
#include "windows/interface_scale.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Background of an equation edit by the parse result; the edit is repainted when its colour
// changes.
void ZeigeGueltigkeit(QLineEdit *edit, bool gueltig)
{
    const TColor farbe = gueltig ? FarbeGueltig : FarbeUngueltig;
    if (GibHintergrund(edit) != farbe) {
        SetzeHintergrund(edit, farbe);
        edit->update();
    }
}

// The picture of the colour buttons while they are too narrow for a caption: one swatch for
// the line colour, two overlapping ones for the family's second colour.
QIcon Farbsymbol(int felder)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(0x40, 0x40, 0x40));
    const QColor fuellung[] = {QColor(0xE0, 0x30, 0x30), QColor(0x30, 0x60, 0xE0)};
    for (int i = 0; i < felder; ++i) {
        p.setBrush(fuellung[i]);
        p.drawRect(1 + 5 * i, 1 + 5 * i, 9, 9);
    }
    return QIcon(bild);
}

// The panel for the state of the current equation: the family range, the second colour and
// the place of the domain panel.
void OrdneFeldAn(TForm1 &f, bool schar)
{
    const bool feste = f.ksid5->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{f.Evont, f.Ebist, f.Estept, f.Label5,
                                                        f.Label7, f.Label8, f.SFarbe2})
        w->setVisible(schar);
    f.SFarbe->setText(schar ? QString() : Sprachtext(147));
    f.SFarbe->setIcon(schar ? Farbsymbol(1) : QIcon());
    if (f.SFarbe2->icon().isNull())
        f.SFarbe2->setIcon(Farbsymbol(2));
    SetzeEntwurfsbreite(f.SFarbe, (schar ? 1 : 2) * GibEntwurfsplatz(f.SFarbe2).width());
    // The panel ends below the row of its last shown edits.
    const TFormShape *marke = schar ? f.ShapeFunkX1 : f.ShapeFunkX2;
    const QWidget *letzte = schar ? f.Evont : f.Evonx;
    f.PanelFunkX->setGeometry(f.PanelFunkX->x(), marke->y(), f.PanelFunkX->width(),
                              letzte->y() + letzte->height());
    // The frame round the row ends a little below the panel (the family's second row reaches
    // down to the kind tabs).
    f.GroupBox2->resize(f.GroupBox2->width(), f.PanelFunkX->y() + f.PanelFunkX->height() + 4);
    f.GroupBox2->setVisible(!feste && !f.ksid4->isChecked());
    f.GroupBox1->setVisible(!feste);
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    const bool grafikSchar = schar && !feste;
    for (QWidget *w : std::initializer_list<QWidget *>{g.Evont, g.Ebist, g.Estept, g.Label6,
                                                        g.Label8, g.Label9, g.SFarbe2})
        w->setVisible(grafikSchar);
    SetzeEntwurfsbreite(g.SFarbe, (grafikSchar ? 1 : 2) * GibEntwurfsplatz(g.SFarbe2).width());
    g.ZeigeFormelknoepfe(feste);
}

// The value table's caption, once that window exists.
void BeschrifteWertetabelle(const QString &titel)
{
    if (QWidget *tabelle = GibFormular(QStringLiteral("Form2")))
        tabelle->setWindowTitle(titel);
}

// The value table's t edit while the table shows one member of a family (its Tag is set while
// its text reads as a number).
const QLineEdit *GibTabellenparameter()
{
    const auto *edit = GibElement<QLineEdit>(GibFormular(QStringLiteral("Form2")), "Edit3");
    return edit && edit->property("Tag").toInt() != 0 ? edit : nullptr;
}

// Copies the equation edits into their twins: texts, font and background.
void SpiegeleInGrafikfenster(TForm1 &f)
{
    for (QLineEdit *zwilling : {f.Edit14, f.Editfkt4}) {
        if (zwilling->text() != f.Edit1->text())
            zwilling->setText(f.Edit1->text());
        SetzeSchriftfarbe(zwilling, GibSchriftfarbe(f.Edit1));
        SetzeHintergrund(zwilling, GibHintergrund(f.Edit1));
    }
    if (!Graphik)
        return;
    TGraphik &g = *Graphik;
    if (g.Edit3->text() != f.Edit1->text())
        g.Edit3->setText(f.Edit1->text());
    SetzeSchriftfarbe(g.Edit3, GibSchriftfarbe(f.Edit1));
    SetzeHintergrund(g.Edit3, GibHintergrund(f.Edit1));
    SetzeSchriftfarbe(f.Edit1p, GibSchriftfarbe(f.Edit1));
    SetzeSchriftfarbe(g.Edit3p, GibSchriftfarbe(f.Edit1));
    SetzeHintergrund(g.Edit3p, GibHintergrund(f.Edit1p));
    g.StatusBar1->update();
}

// Delete left of the caret in edit; the new text runs the edit's change handler.
void LoescheLinksIn(QLineEdit *edit)
{
    const TLoeschung neu = LoescheLinks(edit->text(), edit->cursorPosition(),
                                        edit->selectionStart(), int(edit->selectedText().size()));
    edit->setText(neu.Text);
    edit->setFocus();
    edit->setCursorPosition(edit->text().isEmpty() ? 0 : neu.Cursor);
}

} // namespace

void TForm1::BeschrifteWertetabelle()
{
    if (!AktuelleFunktion)
        return;
    const TFunktion &f = *AktuelleFunktion;
    const int art = GibFunktionsart(Funktionsnummer);
    if (!f.GibGleichungOK()) {
        ::BeschrifteWertetabelle(Sprachtext(132));
        return;
    }
    if (art == faFesteParameter) {
        BeschrifteFormeltabelle();
        return;
    }
    const bool kurve = (art == faParameterPi || art == faParameter) && Zweitfunktion;
    const QLineEdit *t = Zustand == ZustandSchar ? GibTabellenparameter() : nullptr;
    ::BeschrifteWertetabelle(GibWertetabellentitel(Funktionsnummer, f.GibGleichung(),
                                                   kurve ? Zweitfunktion->GibGleichung() : QString(), kurve,
                                                   t ? f.GibParameter() : QString(), t ? t->text() : QString()));
}

void TForm1::BeschrifteBereiche()
{
    if (!AktuelleFunktion)
        return;
    const QString von = QLatin1Char(' ') + Sprachtext(150);
    Label4->setText(AktuelleFunktion->GibVariable() + von);
    Label5->setText(AktuelleFunktion->GibParameter() + von);
    if (Graphik) {
        Graphik->Label5->setText(Label4->text());
        Graphik->Label6->setText(Label5->text());
    }
}

// The equation edit: takes over the new equation for the current function and redraws.
void TForm1::Edit1Change(QObject *)
{
    if (!AktuelleFunktion || !ComboBox1)
        return;
    TFunktion &f = *AktuelleFunktion;
    const QString text = Edit1->text();
    const int art = GibFunktionsart(Funktionsnummer);

    // 1 - 3: state, title and panel.
    Zustand = GibZustand(text);
    f.SetzeZustand(Zustand);
    const bool schar = Zustand == ZustandSchar;
    GroupBox1->setTitle(GibGleichungsboxTitel(art, schar));
    OrdneFeldAn(*this, schar);
    Tastaturanpassen();
    ComboBox1->show();
    f.SetzeGleichung(text);
    BeschrifteBereiche();
    if (Graphik)
        Graphik->GraphikResize(this);

    // 4 - 7: delete button and validity.
    BitBtn1->setEnabled(!text.isEmpty());
    f.SetzeGleichung(text);
    ZeigeGueltigkeit(Edit1, f.GibGleichungOK());
    // The calculator line and the value table's caption.
    if (f.GibGleichungOK() && (art == faParameterPi || art == faParameter) && Zweitfunktion)
        Zweitfunktion->SetzeGleichung(Edit1p->text());
    Rufe(Dienste().Form2_BerechneErgebnis, false);
    BeschrifteWertetabelle();

    // The row keeps the object; the twins show the text.
    Funktionszeilen[std::size_t(Funktionsnummer)] = AktuelleFunktion;
    SpiegeleInGrafikfenster(*this);
    // An edit made outside the overview reaches it; the trace-parameter window.
    ErneuereUebersichtVonAussen();
    Rufe(Dienste().TraceParam_Anpassen);
    // An equation that reads a data set's curve shows that set (the last one named wins).
    if (TabSet2)
        TabSet2->setCurrentIndex(GibDatensatzDerGleichung(text, TabSet2->currentIndex()));
    if (Graphik)
        Graphik->StatusBar1->update();
    // The value table follows the equation.
    Rufe(Dienste().Form2_Wertetabelle);
}

// The second equation edit: takes over the second equation of a parameter curve.
void TForm1::Edit1pChange(QObject *)
{
    if (!AktuelleFunktion || !Zweitfunktion || !ComboBox1)
        return;
    const int art = GibFunktionsart(Funktionsnummer);
    if (art < faParameterPi)
        return;
    const QString text = Edit1p->text();
    Zweitfunktion->SetzeZustand(GibZustand(text));
    Zweitfunktion->SetzeGleichung(text);
    const bool schar = IstFunktionenschar(text);
    GroupBox1->setTitle(GibGleichungsboxTitel(art, schar));
    OrdneFeldAn(*this, schar);
    BitBtn1p->setEnabled(!text.isEmpty());
    ZeigeGueltigkeit(Edit1p, Zweitfunktion->GibGleichungOK());
    Rufe(Dienste().Form2_BerechneErgebnis, true);
    if (Zweitfunktion->GibGleichungOK())
        BeschrifteWertetabelle();
    else
        ::BeschrifteWertetabelle(Sprachtext(132));
    SetzeZweitgleichung(Funktionsnummer, text);
    Funktionszeilen[std::size_t(Funktionsnummer)] = AktuelleFunktion;
    if (Graphik && Graphik->Edit3p->text() != text)
        Graphik->Edit3p->setText(text);
    SpiegeleInGrafikfenster(*this);
    if (Graphik)
        Graphik->GraphikResize(this);
    Rufe(Dienste().Form2_Wertetabelle);
}

// Clears the equation left of the caret.
void TForm1::BitBtn1Click(QObject *)
{
    edit1gek = true;
    LoescheLinksIn(Edit1);
}

// Clears the second equation left of the caret.
void TForm1::BitBtn1pClick(QObject *)
{
    edit1gek = false;
    LoescheLinksIn(Edit1p);
}

// Clears the formula left of the caret.
void TForm1::BitBtn20Click(QObject *)
{
    edit1gek = true;
    LoescheLinksIn(Editfkt4);
}

// The formula edit: copies its text into the equation edit and names the parameter tabs.
void TForm1::Editfkt4Change(QObject *)
{
    if (Edit1->text() != Editfkt4->text())
        Edit1->setText(Editfkt4->text());
    // The formula's parameters name the tabs.
    ZeigeParameterreiter();
}
