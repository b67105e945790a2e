// The ways that left the graph window's keyboard focus in its x-axis caption, on a real X server
// with a window manager: after each, a letter typed through the X server changes neither axis
// caption nor the equation (a hidden control named by a focus step, or hidden under the
// focus, made Qt pass the focus on to the caption, which then read "xq").
#include "desktop_keys_fixture.h"

#include "platform/status_bar.h"
#include "windows/interface_scale.h"
#include "windows/paint_box.h"
#include "shell/start_state.h"

namespace {

constexpr std::uint32_t kTasteStrg = 0xffe3;
constexpr std::uint32_t kTasteO = 0x6f;

class Fokuswege : public Tastenwege
{
protected:
    static bool KlickeKnopf(QAbstractButton *k) { return k && k->isVisible() && Tastenwege::KlickeKnopf(k); }

    void Vollbild()
    {
        ASSERT_TRUE(KlickeKnopf(Form1->findChild<QAbstractButton *>(QStringLiteral("SpeedButton5"))));
        ASSERT_TRUE(WarteBis([this] { return DecktSchirm(); }, kAntwortMs));
    }

    // The middle of the graph window's status panel that shows object code `code` (root
    // coordinates); a null point when none does.
    static QPoint Statuspanel(int code)
    {
        TStatusleiste &leiste = *Graphik->StatusBar1;
        if (leiste.OnVorbereiten)
            leiste.OnVorbereiten();
        int links = leiste.Breite(0);
        for (int p = 1; p <= 16; ++p) {
            if (Graphik->StatusbarS[std::size_t(p)] == code && leiste.Breite(p) > 4)
                return leiste.mapToGlobal(QPoint(links + leiste.Breite(p) / 2, leiste.height() / 2));
            links += leiste.Breite(p);
        }
        return {};
    }
};

// A way to a state of the program, and a letter typed after it.
struct TWeg
{
    const char *name;
    std::function<void()> gehe;
};

// The letter typed after each way reaches no caption and no equation, in whichever of the
// program's windows has the keyboard.
TEST_F(Fokuswege, ALetterTypedAfterEachWayChangesNoCaptionAndNoEquation)
{
    // A document with a point, for the opens and the status panel.
    Punkte[1].xStr = QStringLiteral("1");
    Punkte[1].yStr = QStringLiteral("2");
    const QByteArray gespeichert = Speichere(QStringLiteral("punkt"));
    ASSERT_FALSE(gespeichert.isEmpty());
    const QString dokument = Pfad(QStringLiteral("punkt.kv12"));

    const TWeg wege[] = {
        {"open by Ctrl+O",
         [&] {
             ASSERT_TRUE(KlickeTitel(Graphik));
             oeffnenname = dokument;
             // The point comes back with the open only: the wait ends once the document is read.
             Punkte[1].xStr.clear();
             ASSERT_TRUE(TippeKuerzel(kTasteStrg, kTasteO));
             ASSERT_TRUE(WarteBis([] { return Punkte[1].xStr == QLatin1String("1"); }, kAntwortMs));
             Laufe();
         }},
        {"open at start",
         [&] {
             Beende();
             kommandozeile = dokument;
             StarteAufFlaeche(kSchirm);
             kommandozeile.clear();
             ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs));
             ASSERT_TRUE(KlickeTitel(Graphik));
         }},
        {"F11 out of full screen",
         [&] {
             Vollbild();
             ASSERT_TRUE(TippeTaste(kTasteF11));
             ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs));
             ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kAntwortMs));
         }},
        {"a geometry tool running",
         [&] {
             Klicke(mGeometrie);
             ASSERT_TRUE(KlickeKnopf(Form1->findChild<QAbstractButton *>(QStringLiteral("StreckButton"))));
             // The segment's first point, clicked into the drawing.
             ASSERT_TRUE(KlickeMaus(Graphik->PaintBox1->mapToGlobal(Graphik->PaintBox1->rect().center())));
             ASSERT_TRUE(WarteBis([] { return Graphik->isActiveWindow(); }, kAntwortMs));
             Laufe();
         }},
        {"the scale button in full screen",
         [&] {
             Vollbild();
             ASSERT_TRUE(KlickeKnopf(Graphik->GroesserButton2->isVisible() ? Graphik->GroesserButton2 : Graphik->GroesserButton));
             ASSERT_TRUE(WarteBis([] { return Form1->vergroessert; }, kAntwortMs));
             ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kAntwortMs));
             Laufe();
         }},
        {"a dialog from a status panel closed",
         [&] {
             Klicke(mGeometrie);
             QWidget *punkte = GibFormular(QStringLiteral("PunkteDlg"));
             ASSERT_NE(punkte, nullptr);
             const QPoint panel = Statuspanel(201);
             ASSERT_FALSE(panel.isNull()) << "no status panel shows the point";
             ASSERT_TRUE(KlickeMaus(panel));
             ASSERT_TRUE(WarteBis([punkte] { return punkte->isActiveWindow(); }, kAntwortMs));
             ASSERT_TRUE(TippeTaste(kTasteEscape));
             if (!WarteBis([punkte] { return !punkte->isVisible(); }, 2000))
                 punkte->close();
             ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kAntwortMs));
             Laufe();
         }},
    };
    for (const TWeg &weg : wege) {
        SCOPED_TRACE(weg.name);
        weg.gehe();
        if (HasFatalFailure())
            return;
        QWidget *aktiv = QApplication::activeWindow();
        QWidget *fokus = QApplication::focusWidget();
        const QStringList texte = Beschriftungen();
        QWidget *erreicht = TippeQ();
        EXPECT_NE(erreicht, nullptr) << "the letter reached no window of the program";
        EXPECT_EQ(Geaendert(texte, Beschriftungen()), "")
            << "active " << Name(aktiv).toStdString() << ", focus on "
            << (fokus ? fokus->objectName().toStdString() : std::string("nothing"));
        // Back to the docked module "Funktionen" at 100 %.
        if (Form1->vergroessert)
            Vergroessere(false);
        if (Praesentationsmodus)
            BeendeVollbild(nullptr);
        Modusnummer = 1;
        VerbergeNebenfenster();
        Klicke(mFunktionen);
        ASSERT_TRUE(WarteBis(Angedockt, kAntwortMs));
    }
}

} // namespace
