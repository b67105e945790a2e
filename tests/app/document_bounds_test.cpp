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
    int modul, seite; // the module the document opens in, and its stochastics page
    // What the windows show of the count after opening (the control's text or the value the
    // module works with); null for the twin of the test page, whose n follows its
    // distribution's once the page is shown.
    QString (*gezeigt)();
    qint32 gespeichert;
    QString erwartet;
};

qint32 &N1(TDokument &d) { return d.BerDaten[1].nBer; }
qint32 &N4(TDokument &d) { return d.BerDaten[4].nBer; }
qint32 &Versuche(TDokument &d) { return d.Baumdiagramm.Simulationsversuche; }
qint32 &Zeilen(TDokument &d) { return d.Datensaetze[0].AnzahlDaten; }

QString Text(const char *name)
{
    const auto *edit = Form1->findChild<QLineEdit *>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}
QString NEdit() { return Text("Edit21"); }
QString VersucheEdit() { return Text("Edit13"); }
QString Zeilenwahl() { return Form1->ComboBox6->currentText().trimmed(); }

using Dokumentgrenzen = Rundreise;

TEST_F(Dokumentgrenzen, CountsBeyondTheirControlsOpenAsTheControlsWouldShowThem)
{
    constexpr int bin = 3, urne = 1;
    const QString nMax = QString::number(kHoechstesN), vMax = QString::number(kHoechsteSimulationsversuche);
    const TGrenzfall faelle[] = {
        {"nBer 1", N1, mStochastik, bin, NEdit, kHoechstesN, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, kHoechstesN + 1, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, INT_MAX, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, 100000000, nMax},
        {"nBer 1", N1, mStochastik, bin, NEdit, -1, QStringLiteral("0")},
        {"nBer 4", N4, mStochastik, bin, nullptr, kHoechstesN + 1, {}},
        {"nBer 4", N4, mStochastik, bin, nullptr, INT_MAX, {}},
        {"nBer 4", N4, mStochastik, bin, nullptr, 100000000, {}},
        {"nBer 4", N4, mStochastik, bin, nullptr, -1, {}},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, kHoechsteSimulationsversuche, vMax},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, kHoechsteSimulationsversuche + 1, vMax},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, INT_MAX, vMax},
        {"trials", Versuche, mStochastik, urne, VersucheEdit, -1, QStringLiteral("0")},
        // The rows of the shown data set: the choice " 20" .. "500", another count gives 20.
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 500, QStringLiteral("500")},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, 501, QStringLiteral("20")},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, INT_MAX, QStringLiteral("20")},
        {"data rows", Zeilen, mDaten, 0, Zeilenwahl, -1, QStringLiteral("20")},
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
        f.wert(*d) = f.gespeichert;
        const QString pfad = Pfad(QStringLiteral("grenze.kv12"));
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(SchreibeDokument(*d, w));
        }
        Oeffne(pfad);
        EXPECT_EQ(Form1->TabSet1->currentIndex(), f.modul) << name;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_LE(BerDaten[i].BerPunkte.size(), kHoechstesN + 1) << name;
            EXPECT_LE(BerDaten[i].HistoFarbArray.size(), kHoechstesN + 1) << name;
        }
        if (f.gezeigt)
            EXPECT_EQ(f.gezeigt(), f.erwartet) << name;
        else
            EXPECT_LE(f.wert(Dokument), kHoechstesN) << name;
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
}

} // namespace
