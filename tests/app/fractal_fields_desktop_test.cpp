// Keys typed into the step fields of "Fraktale" through the X server, quickly and slowly, with
// "sofort neu" ticked: every key lands in the field in its order while the small preview draws
// for each one, however long it draws, and the picture is drawn once, for the whole value, after
// Return. (A preview that drew for more than a moment locked the controls: the field lost its
// keys and its focus, and its focus-out drew the picture for the digits typed so far.) And the
// field left at once for the next one: the click and the keys typed there land too.
#include "fractal_desktop_fixture.h"
#include "fractal_stopper.h"
#include "support/desktop.h"

#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "platform/pending_messages.h"
#include "windows/file_dialogs.h"
#include "windows/presentation_layout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace {

constexpr int kGrenzeMs = 120000;
constexpr std::uint32_t kReturn = 0xff0d;
constexpr std::uint32_t kStrg = 0xffe3; // Control_L
constexpr std::uint32_t kF11 = 0xffc8;
constexpr std::uint32_t kEnde = 0xff57;

QPoint AmEnde(const QLineEdit *feld) { return feld->mapToGlobal(QPoint(feld->width() - 4, feld->height() / 2)); }

// Gives the actions one by one, `abstandMs` apart, from a timer: the timer runs inside the
// program's message processing too, as a hand on the keyboard goes on while the program draws.
// The action `wartend` comes once `bis` holds, as a user waits to see what the program does.
bool ImTakt(const std::vector<std::function<void()>> &taten, int abstandMs, std::size_t wartend = SIZE_MAX,
            const std::function<bool()> &bis = {})
{
    std::size_t i = 0;
    QTimer takt;
    takt.setInterval(abstandMs);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (i < taten.size() && (i != wartend || bis()))
            taten[i++]();
    });
    takt.start();
    const bool fertig = WarteBis([&] { return i == taten.size(); }, kGrenzeMs);
    takt.stop();
    return fertig;
}

std::vector<std::function<void()>> Tasten(const QString &text)
{
    std::vector<std::function<void()>> tasten;
    for (const QChar z : text)
        tasten.push_back([z] { EXPECT_TRUE(TippeTaste(z.unicode())); });
    return tasten;
}

struct TFeld
{
    const char *name;
    int typ;     // the type tab
    const char *edit;
    int satz;    // the record of the steps
    double TFunktionSpeicher::*wert;
};
const TFeld kSchritte{"Mandelbrot \"Schritte\"", 0, "Edit5", 41, &TFunktionSpeicher::astep};
const TFeld kMax{"Lyapunov \"max.\"", 2, "Edit8", 43, &TFunktionSpeicher::bstep};

class FraktalfelderAmDesktop : public Fraktaldesktoptest
{
protected:

    // The program started anew with a document of the type whose step count is 6001 (its
    // preview draws for seconds).
    void StarteMitLangemDokument(const TFeld &feld)
    {
        WaehleTyp(feld);
        const double vorher = Funktionsspeicher[feld.satz].*feld.wert;
        Funktionsspeicher[feld.satz].*feld.wert = 6001;
        const QString pfad = Pfad(QStringLiteral("lang%1").arg(feld.typ));
        WaehleSpeicherdatei = [pfad](QWidget *, const QString &) { return pfad; };
        ASSERT_TRUE(Form1->SpeedButton6Click(Form1));
        SetzeDateidialogeZurueck();
        Funktionsspeicher[feld.satz].*feld.wert = vorher;
        Beende();
        kommandozeile = pfad + QStringLiteral(".kv12");
        StarteMitEchtenDialogen(QRect(0, 0, 1600, 1000));
        kommandozeile.clear();
        ASSERT_EQ(Funktionsspeicher[feld.satz].*feld.wert, 6001);
        // What the start still draws of it is stopped.
        StoppeBisRuhig();
    }

    static void StoppeBisRuhig()
    {
        TFraktalstopper halt;
        ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
    }

    void WaehleTyp(const TFeld &feld)
    {
        if (Form1->TabSet1->currentIndex() != mFraktale)
            Klicke(mFraktale);
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(feld.typ);
        ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
    }

    static void SofortNeu()
    {
        QWidget *gruppe = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"));
        auto *box = gruppe ? gruppe->findChild<QCheckBox *>(QStringLiteral("CheckBox3")) : nullptr;
        ASSERT_TRUE(box);
        box->setChecked(true);
        ASSERT_TRUE(SofortNeuGewaehlt());
    }

    // Clicks into the field at the end of its text, as a user does, and selects it all with Ctrl+A.
    static void WaehleFeld(QLineEdit *feld)
    {
        ASSERT_TRUE(feld && feld->isVisible());
        ASSERT_TRUE(KlickeMaus(AmEnde(feld)));
        ASSERT_TRUE(WarteBis([feld] { return feld->hasFocus() && feld->window()->isActiveWindow(); }, kGrenzeMs));
        ASSERT_TRUE(TippeKuerzel(kStrg, 'a'));
        ASSERT_TRUE(WarteBis([feld] { return feld->selectedText() == feld->text(); }, kGrenzeMs));
    }

    // Counts the picture drawings that begin, with the step count each begins with; the first
    // one after `stoppen` turned true is stopped once it draws (its value is all this test
    // asks of it).
    struct TBildwache
    {
        explicit TBildwache(const TFeld &feld)
        {
            uhr.setInterval(0);
            QObject::connect(&uhr, &QTimer::timeout, [this, feld] {
                const bool jetzt = GibZeichentiefe() > 0 && GibAuftragsphase() == TAuftragsphase::Bild;
                if (jetzt && !zeichnet)
                    werte.push_back(Funktionsspeicher[feld.satz].*feld.wert);
                zeichnet = jetzt;
                if (jetzt && stoppen)
                    StopButtonClick();
            });
            uhr.start();
        }
        QTimer uhr;
        bool zeichnet = false, stoppen = false;
        std::vector<double> werte;
    };
};

struct TTippfall
{
    const TFeld *feld;
    int abstandMs;
    bool langesDokument;
};

class FraktalfeldTippen : public FraktalfelderAmDesktop, public ::testing::WithParamInterface<TTippfall>
{
};

// "3000" over the step count: a preview for each key (the one for 300 draws for a while), the
// digits in the field in their order, no picture until Return, then one for 3000.
TEST_P(FraktalfeldTippen, EveryDigitLandsAndThePictureIsDrawnOnceForTheWholeValue)
{
    const TTippfall fall = GetParam();
    if (fall.langesDokument)
        ASSERT_NO_FATAL_FAILURE(StarteMitLangemDokument(*fall.feld));
    ASSERT_NO_FATAL_FAILURE(WaehleTyp(*fall.feld));
    ASSERT_NO_FATAL_FAILURE(SofortNeu());
    auto *feld = Fraktalelement<QLineEdit>(fall.feld->edit);
    ASSERT_NO_FATAL_FAILURE(WaehleFeld(feld));

    TBildwache wache(*fall.feld);
    ASSERT_TRUE(ImTakt(Tasten(QStringLiteral("3000")), fall.abstandMs));
    EXPECT_TRUE(WarteBis([feld] { return feld->text() == QStringLiteral("3000"); }, kGrenzeMs))
        << "the field reads \"" << feld->text().toStdString() << "\"";
    EXPECT_TRUE(feld->hasFocus()) << "the field lost the keys";
    EXPECT_TRUE(wache.werte.empty()) << "a picture was drawn before Return, with " << wache.werte.front() << " steps";

    wache.stoppen = true;
    ASSERT_TRUE(TippeTaste(kReturn));
    EXPECT_TRUE(WarteBis([&] { return !wache.werte.empty(); }, kGrenzeMs)) << "no picture after Return";
    ASSERT_TRUE(WarteBis(Ruhig, kGrenzeMs));
    ASSERT_EQ(wache.werte.size(), 1u) << "pictures drawn: " << wache.werte.size();
    EXPECT_EQ(wache.werte.front(), 3000);
    EXPECT_EQ(feld->text(), QStringLiteral("3000"));
    EXPECT_EQ(Funktionsspeicher[fall.feld->satz].*fall.feld->wert, 3000);
}

INSTANTIATE_TEST_SUITE_P(
    Felder, FraktalfeldTippen,
    ::testing::Values(TTippfall{&kSchritte, 8, false}, TTippfall{&kSchritte, 200, false},
                      TTippfall{&kSchritte, 8, true}, TTippfall{&kSchritte, 200, true},
                      TTippfall{&kMax, 8, false}, TTippfall{&kMax, 200, false}, TTippfall{&kMax, 8, true},
                      TTippfall{&kMax, 200, true}),
    [](const ::testing::TestParamInfo<TTippfall> &info) {
        return std::string(info.param.feld->typ == 0 ? "Schritte" : "Max") + "_"
               + std::to_string(info.param.abstandMs) + "ms" + (info.param.langesDokument ? "_6001" : "");
    });

// "max." edited and left at once by a click into "Sequenz", keys typed there at once: the
// picture for the new steps starts, and the click and the keys typed while it draws land in
// "Sequenz" after it.
TEST_F(FraktalfelderAmDesktop, AClickIntoTheNextFieldAndItsKeysLandWhileThePictureStarts)
{
    ASSERT_NO_FATAL_FAILURE(WaehleTyp(kMax));
    ASSERT_NO_FATAL_FAILURE(SofortNeu());
    auto *max = Fraktalelement<QLineEdit>(kMax.edit);
    auto *sequenz = Fraktalelement<QLineEdit>("EditZustaende");
    ASSERT_TRUE(sequenz && sequenz->isVisible());
    const QString sequenzVorher = sequenz->text();
    ASSERT_NO_FATAL_FAILURE(WaehleFeld(max));

    TBildwache wache(kMax);
    wache.stoppen = true;
    std::vector<std::function<void()>> taten = Tasten(QStringLiteral("3000"));
    taten.push_back([sequenz] { EXPECT_TRUE(KlickeMaus(AmEnde(sequenz))); });
    for (const auto &taste : Tasten(QStringLiteral("ab")))
        taten.push_back(taste);
    ASSERT_TRUE(ImTakt(taten, 8));
    EXPECT_TRUE(WarteBis([&] { return sequenz->text() == sequenzVorher + QStringLiteral("ab") && Ruhig(); },
                         kGrenzeMs))
        << "\"Sequenz\" reads \"" << sequenz->text().toStdString() << "\"";
    EXPECT_EQ(max->text(), QStringLiteral("3000"));
    EXPECT_TRUE(sequenz->hasFocus()) << "\"Sequenz\" has not the keys";
    ASSERT_FALSE(wache.werte.empty()) << "leaving \"max.\" drew no picture";
    EXPECT_EQ(wache.werte.front(), 3000);
}

// "max." typed and Return given: while the picture draws, the user clicks into a greyed field
// (the field itself, or another one), selects its text with Ctrl+A or not and types. The keys
// are the clicked field's: they land there, at the end of its text, once the picture has ended,
// the field has the keys, "max." keeps the value drawn, and the new value marks the picture.
// (The click on the field itself went on from the greyed field to its panel, which counted as a
// click elsewhere: the keys, Ctrl+A among them, went nowhere. After a click on another field
// they went into "max." once it was unlocked, or into "Grenze λ", or nowhere.)
struct TKlickfall
{
    const char *name;
    const char *feld; // the greyed field clicked
    bool allesMarkiert;
    const char *tasten;
};

void PrintTo(const TKlickfall &fall, std::ostream *aus) { *aus << fall.name; }

class FraktalfeldGesperrt : public FraktalfelderAmDesktop, public ::testing::WithParamInterface<TKlickfall>
{
};

TEST_P(FraktalfeldGesperrt, KeysTypedAfterAClickIntoAGreyedFieldLandThereAfterThePicture)
{
    const TKlickfall fall = GetParam();
    ASSERT_NO_FATAL_FAILURE(WaehleTyp(kMax));
    ASSERT_NO_FATAL_FAILURE(SofortNeu());
    auto *max = Fraktalelement<QLineEdit>(kMax.edit);
    auto *feld = Fraktalelement<QLineEdit>(fall.feld);
    ASSERT_TRUE(feld && feld->isVisible());
    const QString erwartet = (fall.allesMarkiert ? QString() : feld->text()) + QLatin1String(fall.tasten);
    const QString maxErwartet = feld == max ? erwartet : QStringLiteral("6000");
    ASSERT_NO_FATAL_FAILURE(WaehleFeld(max));

    TBildwache wache(kMax);
    bool gesperrt = false;
    std::vector<std::function<void()>> taten = Tasten(QStringLiteral("6000"));
    taten.push_back([] { EXPECT_TRUE(TippeTaste(kReturn)); });
    taten.push_back([&] {
        gesperrt = !feld->isEnabled();
        // The tip the pointer's rest on "max." showed may lie over the field; a hand moving
        // there would have closed it.
        for (QWidget *tip : QApplication::topLevelWidgets())
            if (tip->windowType() == Qt::ToolTip)
                tip->hide();
        EXPECT_TRUE(KlickeMaus(AmEnde(feld)));
    });
    if (fall.allesMarkiert)
        taten.push_back([] { EXPECT_TRUE(TippeKuerzel(kStrg, 'a')); });
    for (const auto &taste : Tasten(QLatin1String(fall.tasten)))
        taten.push_back(taste);
    // The click once the picture draws; the keys at a quick hand's pace, which gives the window
    // manager the time to give the clicked window the keyboard.
    ASSERT_TRUE(ImTakt(taten, 60, 5, [&] { return wache.zeichnet; }));
    EXPECT_TRUE(gesperrt) << "the picture had ended before the click";
    EXPECT_TRUE(WarteBis([&] { return feld->text() == erwartet && Ruhig(); }, kGrenzeMs))
        << "the field reads \"" << feld->text().toStdString() << "\"";
    EXPECT_TRUE(feld->hasFocus()) << "the field has not the keys";
    EXPECT_EQ(max->text(), maxErwartet);
    EXPECT_EQ(Funktionsspeicher[kMax.satz].*kMax.wert, maxErwartet.toDouble());
    EXPECT_EQ(wache.werte, std::vector<double>{6000}) << "pictures drawn: " << wache.werte.size();
    EXPECT_TRUE(FraktalbildVeraltet()) << "the new value left the picture current";
}

INSTANTIATE_TEST_SUITE_P(Felder, FraktalfeldGesperrt,
                         ::testing::Values(TKlickfall{"Max", kMax.edit, true, "25"},
                                           TKlickfall{"Sequenz", "EditZustaende", false, "ab"},
                                           TKlickfall{"VorlaufNeu", "Edit9", true, "100"}),
                         [](const ::testing::TestParamInfo<TKlickfall> &info) { return std::string(info.param.name); });

// "Schritte" of the full screen typed into, then F11 out: the field hides with the full-screen
// panel, and the digit typed next changes no field the user did not choose. (Qt passed the keys
// to the range edit "x von" beside the hidden field, and the digit went into the drawing range.)
TEST_F(FraktalfelderAmDesktop, AfterF11OutOfAFieldTheNextKeyChangesNoOtherField)
{
    ASSERT_NO_FATAL_FAILURE(WaehleTyp(kSchritte));
    ASSERT_TRUE(TippeTaste(kF11));
    ASSERT_TRUE(WarteBis([] { return Praesentationsmodus && Graphik->fertiggewechselt && Ruhig(); }, kGrenzeMs));
    QLineEdit *feld = nullptr;
    for (QLineEdit *e : Graphik->findChildren<QLineEdit *>(QStringLiteral("Edit9")))
        if (e->isVisible())
            feld = e;
    ASSERT_TRUE(feld) << "no \"Schritte\" in full screen";
    ASSERT_TRUE(KlickeMaus(AmEnde(feld)));
    ASSERT_TRUE(WarteBis([feld] { return feld->hasFocus() && feld->window()->isActiveWindow(); }, kGrenzeMs));
    ASSERT_TRUE(TippeTaste(kEnde));
    ASSERT_TRUE(TippeTaste(kF11));
    ASSERT_TRUE(WarteBis([] { return !Praesentationsmodus && Graphik->fertiggewechselt && Ruhig(); }, kGrenzeMs));
    // The texts of every field of both windows, before and after the digit.
    const auto texte = [] {
        std::vector<std::pair<std::string, QString>> alle;
        for (QWidget *fenster : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Graphik)})
            for (QLineEdit *e : fenster->findChildren<QLineEdit *>())
                alle.emplace_back(e->objectName().toStdString(), e->text());
        return alle;
    };
    const auto vorher = texte();
    ASSERT_TRUE(WarteBis([] { return QApplication::activeWindow() != nullptr; }, kGrenzeMs));
    ASSERT_TRUE(TippeTaste('7'));
    WarteBis([] { return false; }, 1000);
    const auto nachher = texte();
    ASSERT_EQ(vorher.size(), nachher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(nachher[i].second, vorher[i].second) << vorher[i].first << " took the digit";
}

} // namespace
