// Documents never leak into each other: the reset and the reader leave nothing of the
// previous document, and opening then saving a document gives back its bytes.
#include "document_files_fixture.h"

#include "../document/test_bytes.h"
#include "document/object_defaults.h"
#include "formula/function_object.h"
#include "functions/edit_colors.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace {

class KeinUebertrag : public DokumentDateien
{
protected:
    // Saves under `name` (".kv12" is added) and returns the file's bytes.
    QByteArray Speichere(const char *name)
    {
        Datei.direkt = false;
        speichername = Pfad(name);
        EXPECT_TRUE(Form1->SpeedButton6Click(Form1));
        return Lies(Pfad(name) + QStringLiteral(".kv12"));
    }

    void Oeffne(const char *name)
    {
        oeffnenname = Pfad(name) + QStringLiteral(".kv12");
        Form1->SpeedButton7Click(Form1);
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
    }
};

template <class T, class L>
void Fuelle(T &record, L layout, int seed)
{
    Fueller f(seed);
    layout(f, record);
}

// Objects of every kind in every stored field, with the captions, labels, rows and plane
// records a user sets on the function tab.
void FuelleAlleObjekte()
{
    int seed = 7;
    for (int k : {1, 3, 80, 81, 160}) {
        Fuelle(Figuren[k], layouts::TFigurSparse, seed += 1000);
        Figuren[k].Punkt1.xStr = QStringLiteral("1");
    }
    Figuren[4].geaendert = true; // in use without a point
    for (int k : {0, 31, 49}) {
        Fuelle(Vielecke[k], layouts::TVieleckSparse, seed += 1000);
        Vielecke[k].Punkt[1].xStr = QStringLiteral("2");
    }
    Vielecke[12].Punkt[1].xStr = QStringLiteral("3"); // marked in use by the save
    for (int k : {2, 30}) {
        Fuelle(Punkte3D[k], layouts::TPunkte3D, seed += 1000);
        Punkte3D[k].geaendert = true;
    }
    for (int k : {5, 90, 140})
        for (TFigur3D &f : Figuren3D[k])
            Fuelle(f, layouts::TFigur3D, seed += 1000);
    for (int k : {5, 90, 140})
        Figuren3D[k][1].geaendert = true;
    Figuren3D[6][2].Beschrift = QStringLiteral("abgeleitet");
    Achsenbeschriftungen[1].Text = QStringLiteral("Zeit");
    Achsenbeschriftungen[2].Text = QStringLiteral("Weg");
    Beschriftungen[3].Text = QStringLiteral("Hallo");
    Beschriftungen[3].ortx = 4.5;
    Punkte[2].xStr = QStringLiteral("1,5");
    Senkrechten[2].xgleichStr = QStringLiteral("3");
    Flaechen[1].vonxStr = QStringLiteral("-1");
    Datensaetze[1].Punkt.append(TPunkte{});
    Datensaetze[1].Punkt[1].xStr = QStringLiteral("2,5");
    Funktionszeilen[2]->SetzeGleichung(QStringLiteral("f(x) = sin(x)"));
}

} // namespace

TEST_F(KeinUebertrag, ResetGivesTheDocumentOfAFirstStart)
{
    ResetAuf(0); // as the start does
    const QByteArray start = Speichere("start");
    ASSERT_FALSE(start.isEmpty());

    FuelleAlleObjekte();
    const QByteArray voll = Speichere("voll");
    EXPECT_GT(voll.size(), start.size());
    ResetAuf(0);

    EXPECT_EQ(Achsenbeschriftungen[1].Text, QStringLiteral("x"));
    EXPECT_EQ(Achsenbeschriftungen[2].Text, QStringLiteral("y"));
    EXPECT_TRUE(Beschriftungen[3].Text.isEmpty());
    const QByteArray danach = Speichere("danach");
    EXPECT_EQ(danach.size(), start.size());
    EXPECT_TRUE(danach == start);
}

TEST_F(KeinUebertrag, OpeningBAfterAGivesBAsOnItsOwn)
{
    // A: objects of every kind.
    ResetAuf(0);
    FuelleAlleObjekte();
    Speichere("a");
    // B: one figure and a row.
    ResetAuf(0);
    Figuren[7].Punkt1.xStr = QStringLiteral("2");
    Form1->Edit1->setText(QStringLiteral("f(x) = 2*x"));
    const QByteArray b = Speichere("b");

    ResetAuf(0);
    Oeffne("b");
    const QByteArray bAllein = Speichere("b_allein");
    Oeffne("a");
    EXPECT_EQ(Achsenbeschriftungen[1].Text, QStringLiteral("Zeit"));
    Oeffne("b");
    EXPECT_FALSE(Figuren[3].geaendert);
    EXPECT_FALSE(Vielecke[31].geaendert);
    auto start = std::make_unique<TArray<TFigur3D, 1, 5>>();
    SetzeStartFigur3D(*start, 90);
    EXPECT_TRUE(Figuren3D[90][2] == (*start)[2]); // the start value of a plane's edge
    const QByteArray bNachA = Speichere("b_nach_a");
    EXPECT_EQ(bNachA.size(), bAllein.size());
    EXPECT_TRUE(bNachA == bAllein);
    EXPECT_EQ(bAllein.size(), b.size());
}

// The save stores the t value and mode of every row; opening must give them back to the rows.
TEST_F(KeinUebertrag, OpenAndSaveGivesBackTheSameBytes)
{
    ResetAuf(0);
    for (int zeile = 1; zeile <= 9; ++zeile) {
        Funktionszeilen[zeile]->SetzeTakut(0.5 * zeile);
        Funktionszeilen[zeile]->SetzeModus(zeile % 4);
    }
    Form1->Edit1->setText(QStringLiteral("f(x) = x^3"));
    const QByteArray erst = Speichere("erst");

    for (int zeile = 1; zeile <= 9; ++zeile) { // as in a program just started
        Funktionszeilen[zeile]->SetzeTakut(0);
        Funktionszeilen[zeile]->SetzeModus(0);
    }
    ResetAuf(0);
    Oeffne("erst");
    for (int zeile = 1; zeile <= 9; ++zeile) {
        EXPECT_DOUBLE_EQ(Funktionszeilen[zeile]->GibTakut(), 0.5 * zeile) << zeile;
        EXPECT_EQ(Funktionszeilen[zeile]->GibModus(), zeile % 4) << zeile;
    }
    const QByteArray wieder = Speichere("wieder");
    EXPECT_EQ(wieder.size(), erst.size());
    EXPECT_TRUE(wieder == erst);
}

// A row nested far deeper than any term the parser takes (a damaged or hostile document) opens
// as an invalid row; the other rows stay valid and draw, and saving gives back the same bytes.
TEST_F(KeinUebertrag, ARowNestedTooDeeplyOpensAsAnInvalidRow)
{
    ResetAuf(0);
    const QString tief = QStringLiteral("f(x) = ") + QString(20000, QLatin1Char('(')) +
                         QStringLiteral("x") + QString(20000, QLatin1Char(')'));
    Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
    Funktionszeilen[2]->SetzeGleichung(tief);
    Funktionszeilen[3]->SetzeGleichung(QStringLiteral("f(x) = sin(x)"));
    ASSERT_FALSE(Funktionszeilen[2]->GibGleichungOK());
    const QByteArray erst = Speichere("tief");
    ASSERT_GT(erst.size(), 40000);

    ResetAuf(0);
    Oeffne("tief");
    EXPECT_EQ(Funktionszeilen[2]->GibGleichung(), tief);
    EXPECT_FALSE(Funktionszeilen[2]->GibGleichungOK());
    EXPECT_TRUE(Funktionszeilen[1]->GibGleichungOK());
    EXPECT_TRUE(Funktionszeilen[3]->GibGleichungOK());
    Graphik->GraphikResize(Graphik); // draws the valid rows; the invalid one draws nothing
    const QByteArray wieder = Speichere("tief_wieder");
    EXPECT_EQ(wieder.size(), erst.size());
    EXPECT_TRUE(wieder == erst);

    // The row shows its text as an invalid term.
    Form1->ComboBox1->setEditText(QStringLiteral("2."));
    Form1->ComboBox1Change(Form1->ComboBox1);
    EXPECT_EQ(GibHintergrund(Form1->Edit1), TColor(0xC8E6FF)); // pink: not a valid term
    Form1->ComboBox1->setEditText(QStringLiteral("1."));
    Form1->ComboBox1Change(Form1->ComboBox1);
    EXPECT_EQ(GibHintergrund(Form1->Edit1), TColor(0xC8FFE6));
}
