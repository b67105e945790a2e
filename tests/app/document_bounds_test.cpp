// A document asks for no more than the program's own controls allow: a count that sizes work
// or the graph window once the document is shown, set in the reset document to the control's
// maximum, one more, the largest integer and -1, opens without a crash or a hang, with its
// arrays bounded and the drawing area in its window, and shows what the control would show.
#include "round_trip_fixture.h"

#include "data/data_grid.h"
#include "document/document_bounds.h"
#include "document/document_conversions.h"
#include "fractals/fractal_panels.h"
#include "painter/urn_tree_layout.h"
#include "windows/paint_box.h"

#include <QFile>
#include <QLineEdit>

#include <climits>

namespace {

struct TGrenzfall
{
    const char *feld;
    void (*setze)(TDokument &, qint32);
    int modul, seite; // the module the document opens in, and its stochastics page
    // What the windows show of the value after opening (the control's text or the value the
    // module works with).
    QString (*gezeigt)();
    qint32 gespeichert;
    QString erwartet;
    bool abgelehnt = false; // a damaged document: the read refuses it with a message
    bool fenster = false;   // opened with both windows shown: the drawing area is checked
};

void N1(TDokument &d, qint32 n) { d.BerDaten[1].nBer = n; }
void N4(TDokument &d, qint32 n) { d.BerDaten[4].nBer = n; }
void Versuche(TDokument &d, qint32 n) { d.Baumdiagramm.Simulationsversuche = n; }
void Zeilen(TDokument &d, qint32 n) { d.Datensaetze[0].AnzahlDaten = n; }
void Kugeln(TDokument &d, qint32 n) { d.Baumdiagramm.Kugel[1].Anzahl = n; }
void AktiveZeile(TDokument &d, qint32 n) { d.AllesSp.aktivSp = n; }
// The drawing's width and height from an edge at 0.
void Breite(TDokument &d, qint32 u2) { d.AllesSp.GraphikSp.u1 = 0, d.AllesSp.GraphikSp.u2 = u2; }
void Hoehe(TDokument &d, qint32 v1) { d.AllesSp.GraphikSp.v2 = 0, d.AllesSp.GraphikSp.v1 = v1; }
// A fractal step count, its type the one the document shows.
template <int satz, double TFunktionSpeicher::*feld>
void Fraktalschritte(TDokument &d, qint32 n)
{
    for (int typ = 41; typ <= 43; ++typ)
        d.Funktionsspeicher[typ].checked = typ == satz;
    d.Funktionsspeicher[satz].*feld = n;
}

QString Text(const char *name)
{
    const auto *edit = Form1->findChild<QLineEdit *>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}
QString NEdit() { return Text("Edit21"); }
// The twin of the test page takes its n from its distribution once the page shows.
QString N4Begrenzt() { return BerDaten[4].nBer <= kHoechstesN ? QStringLiteral("bounded") : QStringLiteral("beyond"); }
QString VersucheEdit() { return Text("Edit13"); }
// The row-count choice and the data rows of the grid.
QString Zeilenwahl()
{
    return Form1->ComboBox6->currentText().trimmed() + QStringLiteral(" / %1").arg(Form1->StringGrid1->rowCount() - 1);
}
QString Zeilenliste() { return Form1->ComboBox1->currentText(); }
// The urn's first count, and whether the urn gives a tree.
QString KugelnEdit()
{
    return Text("EditAnz1") + (BerechneUrnenbaum(Baumdiagramm).zeichnen ? QString() : QStringLiteral(" (no tree)"));
}
QString BreiteCombo() { return Graphik->ComboBox2->currentText(); }
QString HoeheCombo() { return Graphik->ComboBox1->currentText(); }
QString Fraktaledit(const char *name)
{
    const auto *edit = Fraktalelement<QLineEdit>(name);
    return edit ? edit->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}
QString NmaxEdit() { return Fraktaledit("Edit5"); }
QString VorlaufEdit() { return Fraktaledit("Edit9"); }
QString SummenEdit() { return Fraktaledit("Edit8"); }

using Dokumentgrenzen = Rundreise;

TEST_F(Dokumentgrenzen, CountsBeyondTheirControlsOpenAsTheControlsWouldShowThem)
{
    constexpr int bin = 3, urne = 1;
    const QString nMax = QString::number(kHoechstesN), vMax = QString::number(kHoechsteSimulationsversuche),
                  kMax = QString::number(kMaxKugelnJeSorte);
    const TGrenzfall faelle[] = {
        {"nBer 1", N1, mStochastik, bin, NEdit, kHoechstesN, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, kHoechstesN + 1, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, INT_MAX, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, 100000000, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, -1, QStringLiteral("0")},
        {"nBer 4", N4, mStochastik, bin, N4Begrenzt, kHoechstesN + 1, QStringLiteral("bounded")},
        {"nBer 4", N4, mStochastik, bin, N4Begrenzt, INT_MAX, QStringLiteral("bounded")},
        {"nBer 4", N4, mStochastik, bin, N4Begrenzt, 100000000, QStringLiteral("bounded")},
        {"nBer 4", N4, mStochastik, bin, N4Begrenzt, -1, QStringLiteral("bounded")},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, kHoechsteSimulationsversuche, vMax},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, kHoechsteSimulationsversuche + 1, vMax},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, INT_MAX, vMax},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, -1, QStringLiteral("0")},
        // The rows of the shown data set: the choice " 20" .. "500" with as many rows, a
        // count up to 501 the size of its choice, another count 20.
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 500, QStringLiteral("500 / 500")},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 501, QStringLiteral("500 / 500")},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 35, QStringLiteral("50 / 50")},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, INT_MAX, QStringLiteral("20 / 20")},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, -1, QStringLiteral("20 / 20")},
        // The balls of one kind: 0 .. 10001, the tree drawn from them.
        {"balls", Kugeln, mStochastik, urne, KugelnEdit, kMaxKugelnJeSorte, kMax},
        {"balls", Kugeln, mStochastik, urne, KugelnEdit, kMaxKugelnJeSorte + 1, kMax},
        {"balls", Kugeln, mStochastik, urne, KugelnEdit, INT_MAX, kMax},
        {"balls", Kugeln, mStochastik, urne, KugelnEdit, -1, QStringLiteral("0")},
        // The current row: "1." .. "9."; a row the list does not offer gives row 1, a number
        // that names none of the twelve rows is a damaged document.
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, 9, QStringLiteral("9.")},
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, 10, QStringLiteral("1.")},
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, 12, QStringLiteral("1.")},
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, INT_MAX, QStringLiteral("1."), true},
        {"aktivSp", AktiveZeile, mFunktionen, 0, Zeilenliste, -1, QStringLiteral("1."), true},
        // Width and height of the drawing: 3 .. 30 cm, in "Funktionen" and in "3D Geometrie".
        {"u2", Breite, mFunktionen, 0, BreiteCombo, 30, QStringLiteral("30"), false, true},
        {"u2", Breite, mFunktionen, 0, BreiteCombo, 31, QStringLiteral("30"), false, true},
        {"u2", Breite, mFunktionen, 0, BreiteCombo, 1000, QStringLiteral("30"), false, true},
        {"u2", Breite, mFunktionen, 0, BreiteCombo, INT_MAX, QStringLiteral("30"), false, true},
        {"u2", Breite, mFunktionen, 0, BreiteCombo, -1, QStringLiteral("3"), false, true},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, 30, QStringLiteral("30"), false, true},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, 31, QStringLiteral("30"), false, true},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, 1000, QStringLiteral("30"), false, true},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, INT_MAX, QStringLiteral("30"), false, true},
        {"v1", Hoehe, mFunktionen, 0, HoeheCombo, -1, QStringLiteral("3"), false, true},
        {"u2", Breite, m3DGeometrie, 0, BreiteCombo, INT_MAX, QStringLiteral("30"), false, true},
        {"v1", Hoehe, m3DGeometrie, 0, HoeheCombo, 45, QStringLiteral("30"), false, true},
        // The fractal step counts as their edits take them: nmax 1 .. 6001, the Lyapunov
        // passes n1 2 .. 1001 and n2 1 .. 6001.
        {"Mandelbrot nmax", Fraktalschritte<41, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, 6001, QStringLiteral("6001")},
        {"Mandelbrot nmax", Fraktalschritte<41, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, 6002, QStringLiteral("6001")},
        {"Mandelbrot nmax", Fraktalschritte<41, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, INT_MAX, QStringLiteral("6001")},
        {"Mandelbrot nmax", Fraktalschritte<41, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, -1, QStringLiteral("1")},
        {"Julia nmax", Fraktalschritte<42, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, 6001, QStringLiteral("6001")},
        {"Julia nmax", Fraktalschritte<42, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, 6002, QStringLiteral("6001")},
        {"Julia nmax", Fraktalschritte<42, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, INT_MAX, QStringLiteral("6001")},
        {"Julia nmax", Fraktalschritte<42, &TFunktionSpeicher::astep>, mFraktale, 0, NmaxEdit, -1, QStringLiteral("1")},
        {"Lyapunov n1", Fraktalschritte<43, &TFunktionSpeicher::astep>, mFraktale, 0, VorlaufEdit, 1001, QStringLiteral("1001")},
        {"Lyapunov n1", Fraktalschritte<43, &TFunktionSpeicher::astep>, mFraktale, 0, VorlaufEdit, 1002, QStringLiteral("1001")},
        {"Lyapunov n1", Fraktalschritte<43, &TFunktionSpeicher::astep>, mFraktale, 0, VorlaufEdit, INT_MAX, QStringLiteral("1001")},
        {"Lyapunov n1", Fraktalschritte<43, &TFunktionSpeicher::astep>, mFraktale, 0, VorlaufEdit, -1, QStringLiteral("2")},
        {"Lyapunov n2", Fraktalschritte<43, &TFunktionSpeicher::bstep>, mFraktale, 0, SummenEdit, 6001, QStringLiteral("6001")},
        {"Lyapunov n2", Fraktalschritte<43, &TFunktionSpeicher::bstep>, mFraktale, 0, SummenEdit, 6002, QStringLiteral("6001")},
        {"Lyapunov n2", Fraktalschritte<43, &TFunktionSpeicher::bstep>, mFraktale, 0, SummenEdit, INT_MAX, QStringLiteral("6001")},
        {"Lyapunov n2", Fraktalschritte<43, &TFunktionSpeicher::bstep>, mFraktale, 0, SummenEdit, -1, QStringLiteral("1")},
    };
    // The reset document as the program saves it, read back.
    Form1->SpeedButton3Click(Form1->SpeedButton3);
    const QByteArray zurueckgesetzt = Speichere(QStringLiteral("reset"));
    ASSERT_FALSE(zurueckgesetzt.isEmpty());
    for (const TGrenzfall &f : faelle) {
        const std::string name = std::string(f.feld) + " = " + std::to_string(f.gespeichert);
        auto d = std::make_unique<TDokument>();
        TFensterwerte w;
        ASSERT_TRUE(LiesDokument(zurueckgesetzt, *d, w, [](const TDokumentAuszug &) { return true; })) << name;
        SetzeModulcode(*d, f.modul, w);
        d->AllesSp.Form1Sp.Int3 = f.seite;
        f.setze(*d, f.gespeichert);
        const QString pfad = Pfad(QStringLiteral("grenze.kv12"));
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(SchreibeDokument(*d, w));
        }
        if (f.fenster) {
            Form1->show();
            Graphik->show();
            Form1->AlignForm();
            Laufe();
        }
        const qsizetype gemeldet = meldungen.size();
        Oeffne(pfad);
        EXPECT_EQ(meldungen.size() > gemeldet, f.abgelehnt) << name;
        meldungen = meldungen.mid(0, gemeldet);
        if (!f.abgelehnt)
            EXPECT_EQ(Form1->TabSet1->currentIndex(), f.modul) << name;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_LE(BerDaten[i].BerPunkte.size(), kHoechstesN + 1) << name;
            EXPECT_LE(BerDaten[i].HistoFarbArray.size(), kHoechstesN + 1) << name;
        }
        EXPECT_EQ(f.gezeigt(), f.erwartet) << name;
        if (f.fenster) {
            // The graph window keeps its drawing area: the picture where the user reaches it.
            const QRect flaeche = Graphik->PaintBox1->geometry();
            EXPECT_TRUE(flaeche.width() > 50 && flaeche.height() > 50) << name;
            QWidget *oben = Graphik->PaintBox1->parentWidget()->childAt(flaeche.center());
            EXPECT_TRUE(oben && (oben == Graphik->PaintBox1 || Graphik->PaintBox1->isAncestorOf(oben)))
                << name << ": the drawing at " << flaeche.x() << ", " << flaeche.y() << " of size "
                << flaeche.width() << " x " << flaeche.height();
            VerbergeNebenfenster();
            Form1->hide();
            Graphik->hide();
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

} // namespace
