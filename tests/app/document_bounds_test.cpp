// A document asks for no more than the program's own controls allow: a count that sizes work
// once the document is shown, set in the reset document to the control's maximum, one more,
// the largest integer and -1, opens without a crash, with its arrays bounded, and shows what
// the control would show.
#include "round_trip_fixture.h"

#include "document/document_bounds.h"
#include "document/document_conversions.h"

#include <QFile>
#include <QLineEdit>

#include <climits>

namespace {

struct TGrenzfall
{
    const char *feld;
    qint32 &(*wert)(TDokument &);
    // The main window's edit that shows the count; none for the twin of the test page, whose n
    // follows its distribution's once the page is shown.
    const char *steuerelement;
    int seite;                 // the stochastics page the document opens on
    qint32 gespeichert, gezeigt;
};

qint32 &N1(TDokument &d) { return d.BerDaten[1].nBer; }
qint32 &N4(TDokument &d) { return d.BerDaten[4].nBer; }
qint32 &Versuche(TDokument &d) { return d.Baumdiagramm.Simulationsversuche; }

using Dokumentgrenzen = Rundreise;

TEST_F(Dokumentgrenzen, CountsBeyondTheirControlsOpenAsTheControlsWouldShowThem)
{
    constexpr int bin = 3, urne = 1;
    const TGrenzfall faelle[] = {
        {"nBer 1", N1, "Edit21", bin, kHoechstesN, kHoechstesN},
        {"nBer 1", N1, "Edit21", bin, kHoechstesN + 1, kHoechstesN},
        {"nBer 1", N1, "Edit21", bin, INT_MAX, kHoechstesN},
        {"nBer 1", N1, "Edit21", bin, 100000000, kHoechstesN},
        {"nBer 1", N1, "Edit21", bin, -1, 0},
        {"nBer 4", N4, nullptr, bin, kHoechstesN + 1, kHoechstesN},
        {"nBer 4", N4, nullptr, bin, INT_MAX, kHoechstesN},
        {"nBer 4", N4, nullptr, bin, 100000000, kHoechstesN},
        {"nBer 4", N4, nullptr, bin, -1, 0},
        {"trials", Versuche, "Edit13", urne, kHoechsteSimulationsversuche, kHoechsteSimulationsversuche},
        {"trials", Versuche, "Edit13", urne, kHoechsteSimulationsversuche + 1, kHoechsteSimulationsversuche},
        {"trials", Versuche, "Edit13", urne, INT_MAX, kHoechsteSimulationsversuche},
        {"trials", Versuche, "Edit13", urne, -1, 0},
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
        // Shown in the stochastics module on the page of the count.
        SetzeModulcode(*d, mStochastik, w);
        d->AllesSp.Form1Sp.Int3 = f.seite;
        f.wert(*d) = f.gespeichert;
        const QString pfad = Pfad(QStringLiteral("grenze.kv12"));
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(SchreibeDokument(*d, w));
        }
        Oeffne(pfad);
        EXPECT_EQ(Form1->TabSet1->currentIndex(), mStochastik) << name;
        if (f.steuerelement)
            EXPECT_EQ(f.wert(Dokument), f.gezeigt) << name;
        else
            EXPECT_LE(f.wert(Dokument), kHoechstesN) << name;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_LE(BerDaten[i].BerPunkte.size(), kHoechstesN + 1) << name;
            EXPECT_LE(BerDaten[i].HistoFarbArray.size(), kHoechstesN + 1) << name;
        }
        if (f.steuerelement) {
            const auto *edit = Form1->findChild<QLineEdit *>(QLatin1String(f.steuerelement));
            ASSERT_NE(edit, nullptr) << name;
            EXPECT_EQ(edit->text(), QString::number(f.gezeigt)) << name;
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

} // namespace
