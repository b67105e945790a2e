// Input given while the program works, through the X server, whose giving back asks a question or
// starts a work of its own: the example show's arrow, a Reset of a drawn figure, a module tab,
// Ctrl+O (its file dialog cancelled, given a file that is no document, or given a document) and
// the window's close, each at once as a switch, full screen, an example or an open starts, and a
// key while the given-back input works. Every question that comes is answered (by Return, a click
// on "Ja" or a click on "Nein"); afterwards
// the program takes the user's input again: a click on another module tab brings its question
// and the close brings the quit question, and nothing stays held once it is at rest.
#include "desktop_program_fixture.h"
#include "support/desktop.h"

#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "platform/pending_messages.h"
#include "platform/window_system.h"
#include "windows/presentation_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kAntwortMs = 20000;
constexpr std::uint32_t kReturn = 0xff0d, kSteuerung = 0xffe3, kUmschalt = 0xffe1;

enum class TAntwort
{
    Return, // the default button: "Ja" / "OK"
    KlickJa,
    KlickNein,
};

enum class TEingabe
{
    Beispielpfeil, // "▸" of the example show
    Reset,         // Ctrl+R with a figure drawn
    Modulreiter,
    OeffnenAbbruch, // Ctrl+O, the file dialog cancelled
    OeffnenKeinDokument,
    OeffnenDokument,
    Schliessen,
};

struct TFall
{
    int arbeit;
    TEingabe eingabe;
    TAntwort antwort;
};

// What a work is: how it is made ready, how it starts, and when the input comes (none: as it
// starts, before its first message; else once `mitten` holds, told how many questions were
// answered so far: an example and an open ask their own first).
struct TArbeit
{
    const char *name;
    std::function<void()> bereite;
    std::function<void()> starte;
    std::function<bool(int beantwortet)> mitten;
};

bool NachSeinerFrage(int beantwortet)
{
    return beantwortet >= 1 && GibNachrichtentiefe() > 0 && !QApplication::activeModalWidget();
}

class GehalteneEingabe : public Desktopprogrammtest, public ::testing::WithParamInterface<TFall>
{
protected:
    void SetUp() override
    {
        Desktopprogrammtest::SetUp();
        if (IsSkipped())
            return;
        WaehleOeffnendatei = [this](QWidget *) { return std::exchange(oeffnenname, ctrlO); };
        WaehleSpeicherdatei = [this](QWidget *, const QString &) { return speichername; };
    }
    void TearDown() override
    {
        antworten.stop();
        if (Form1 && Praesentationsmodus)
            BeendeVollbild(nullptr);
        if (Form1)
            ZeigeHauptmenueleiste(false);
        Programmstarttest::TearDown();
    }

    static bool Ruhig() { return GibZeichentiefe() == 0 && !FraktalzeichnungWartet(); }

    static bool InRuhe()
    {
        return Ruhig() && !QApplication::activeModalWidget() && GibWartendeAnfragen() == 0 && GibNachrichtentiefe() == 0;
    }

    static void ZeigeVollbild()
    {
        StarteVollbild(Form1->findChild<QObject *>(QStringLiteral("SpeedButton5")));
        ASSERT_TRUE(WarteBis([] { return Praesentationsmodus && Graphik->isActiveWindow(); }, kAntwortMs));
    }

    // "Geometrie" with a segment drawn, the program at rest.
    static void ZeigeGeometrie()
    {
        Klicke(mGeometrie);
        SetzeEineStrecke();
        Graphik->update();
        ASSERT_TRUE(WarteBis(InRuhe, kAntwortMs));
    }

    // A Lyapunov document of 6001 steps, saved and named for the open; the program back in
    // "Geometrie" with its figure.
    void BereiteGrossesDokument()
    {
        Klicke(mFraktale);
        ASSERT_TRUE(WarteBis(Ruhig, kAntwortMs));
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(2);
        ASSERT_TRUE(WarteBis(Ruhig, kAntwortMs));
        Funktionsspeicher[43].bstep = 6001;
        Speichere(QStringLiteral("gross"));
        oeffnenname = Pfad(QStringLiteral("gross.kv12"));
        ZeigeGeometrie();
    }

    std::vector<TArbeit> Arbeiten()
    {
        return {
            {"the language switch", {}, [] { Form1->english1Click(Form1); }, {}},
            {"the language switch from the menu bar", [] { ZeigeHauptmenueleiste(true); },
             [] {
                 for (QAction *a : Form1->findChildren<QAction *>(QStringLiteral("english1")))
                     if (a->isEnabled()) {
                         a->trigger();
                         return;
                     }
                 ADD_FAILURE() << "no item \"english\"";
             },
             {}},
            {"the scale switch", {}, [] { Form1->GroesserButton->click(); }, {}},
            {"F11 into full screen", {}, [] { StarteVollbild(Form1->findChild<QObject *>(QStringLiteral("SpeedButton5"))); }, {}},
            {"F11 out of full screen", [] { ZeigeVollbild(); }, [] { BeendeVollbild(nullptr); }, {}},
            {"an example", {},
             [] { Dienste().LadeBeispielNamens(QStringLiteral("gleichsch1Click"), nullptr, false); }, NachSeinerFrage},
            {"the open of a large document", [this] { BereiteGrossesDokument(); },
             [] { Form1->SpeedButton7Click(Form1); }, NachSeinerFrage},
        };
    }

    // The window a user works in now: the graph window in "Vollbild", else the main window.
    static QWidget *Arbeitsfenster() { return Praesentationsmodus ? static_cast<QWidget *>(Graphik) : Form1; }

    static QTabBar *Modulreiter() { return Praesentationsmodus ? static_cast<QTabBar *>(Graphik->TabSet1) : Form1->TabSet1; }

    // Clicks, through the X server, the middle of `w` where the user sees it.
    static bool KlickeAuf(QWidget *w, QRect rechteck = {})
    {
        if (rechteck.isNull())
            rechteck = w->rect();
        return KlickeMaus(w->mapToGlobal(rechteck.center()));
    }

    // Gives the input through the X server, counted until all of it has reached the program (the
    // window system's mark behind it has come).
    void GibEin(TEingabe eingabe)
    {
        GibEinOhneMarke(eingabe);
        Markiere();
    }

    // Counts the input given until the window system's mark behind it has come.
    void Markiere()
    {
        ++unterwegs;
        MarkiereEingabeende([this](std::uint64_t) { --unterwegs; });
    }

    void GibEinOhneMarke(TEingabe eingabe)
    {
        switch (eingabe) {
        case TEingabe::Beispielpfeil:
            KlickeAuf(Graphik->Speedzurueck);
            break;
        case TEingabe::Reset:
            TippeKuerzel(kSteuerung, 'r');
            break;
        case TEingabe::Modulreiter:
            KlickeAuf(Modulreiter(), Modulreiter()->tabRect(mStochastik));
            break;
        case TEingabe::OeffnenAbbruch:
        case TEingabe::OeffnenKeinDokument:
        case TEingabe::OeffnenDokument:
            TippeKuerzel(kSteuerung, 'o');
            break;
        case TEingabe::Schliessen:
            SchliesseBeimVerwalter(std::uint32_t(Arbeitsfenster()->internalWinId()));
            break;
        }
    }

    // Answers every question that takes the keys once it shows, as `antwort` says, and counts
    // them; `texte` gathers their titles and texts.
    void BeantworteFragen(TAntwort antwort)
    {
        antworten.disconnect();
        antworten.setInterval(50);
        QObject::connect(&antworten, &QTimer::timeout, [this, antwort] {
            QWidget *frage = QApplication::activeModalWidget();
            if (!frage || !frage->isVisible() || !frage->windowHandle() || !frage->windowHandle()->isExposed()
                || !frage->isActiveWindow() || frage == beantwortet)
                return;
            QString text = frage->windowTitle();
            for (QLabel *l : frage->findChildren<QLabel *>())
                if (l->isVisible())
                    text += QLatin1Char('|') + l->text();
            bool gegeben = false;
            if (antwort == TAntwort::Return) {
                gegeben = TippeTaste(kReturn);
            } else {
                const bool ja = antwort == TAntwort::KlickJa;
                QAbstractButton *knopf = nullptr;
                for (QAbstractButton *k : frage->findChildren<QAbstractButton *>()) {
                    const QString t = k->text().remove(QLatin1Char('&'));
                    if (!k->isVisible())
                        continue;
                    if (ja ? (t == QLatin1String("Ja") || t == QLatin1String("Yes")) : (t == QLatin1String("Nein") || t == QLatin1String("No")))
                        knopf = k;
                    else if (!knopf && t == QLatin1String("OK"))
                        knopf = k; // a box with only "OK"
                }
                if (knopf)
                    gegeben = KlickeAuf(knopf);
            }
            if (gegeben) {
                beantwortet = frage;
                texte << text;
                ++fragen;
                // The same box may come again: once it has closed, it is a new question.
                struct TZu : QObject
                {
                    GehalteneEingabe *test;
                    bool eventFilter(QObject *o, QEvent *e) override
                    {
                        if (e->type() == QEvent::Hide && o == test->beantwortet) {
                            test->beantwortet = nullptr;
                            o->removeEventFilter(this);
                        }
                        return false;
                    }
                };
                auto *zu = new TZu;
                zu->test = this;
                zu->setParent(&antworten);
                frage->installEventFilter(zu);
            }
        });
        antworten.start();
    }

    // The program takes the user's input: a click on another module tab brings its reset
    // question, the close brings the quit question (both answered "Nein"), and then it rests.
    void PruefeDassEsEingabeNimmt()
    {
        ASSERT_TRUE(WarteBis(InRuhe, 60000)) << "not at rest: " << GibWartendeAnfragen() << " inputs or requests wait";
        BeantworteFragen(TAntwort::KlickNein);
        QTabBar *reiter = Modulreiter();
        const int anderer = reiter->currentIndex() == mDaten ? mFunktionen : mDaten;
        const int vorher = fragen;
        ASSERT_TRUE(KlickeAuf(reiter, reiter->tabRect(anderer)));
        EXPECT_TRUE(WarteBis([&] { return fragen > vorher && InRuhe(); }, kAntwortMs))
            << "a click on a module tab brought no question";
        EXPECT_TRUE(texte.value(texte.size() - 1).contains(Sprachtext(706))) << texte.join(u'/').toStdString();
        ASSERT_TRUE(SchliesseBeimVerwalter(std::uint32_t(Arbeitsfenster()->internalWinId())));
        EXPECT_TRUE(WarteBis([&] { return fragen > vorher + 1 && InRuhe(); }, kAntwortMs))
            << "the close brought no question";
        EXPECT_TRUE(texte.value(texte.size() - 1).contains(Sprachtext(294))) << texte.join(u'/').toStdString();
        EXPECT_TRUE(Arbeitsfenster()->isVisible());
        EXPECT_TRUE(WarteBis(InRuhe, kAntwortMs));
    }

    QTimer antworten;
    QPointer<QWidget> beantwortet;
    QStringList texte;
    int fragen = 0;
    QString ctrlO; // the file Ctrl+O's dialog gives
    int unterwegs = 0; // input given whose mark has not come yet
};

TEST_P(GehalteneEingabe, TheQuestionTakesItsAnswerAndTheProgramTakesInputAfterwards)
{
    const TFall fall = GetParam();
    const TArbeit arbeit = Arbeiten().at(std::size_t(fall.arbeit));
    SCOPED_TRACE(arbeit.name);
    ASSERT_NO_FATAL_FAILURE(ZeigeGeometrie());
    if (arbeit.bereite)
        arbeit.bereite();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WarteBis(InRuhe, kAntwortMs));
    const QString keinDokument = Pfad(QStringLiteral("kein_dokument.kv12"));
    {
        QFile f(keinDokument);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Dies ist kein Dokument.\n");
    }
    switch (fall.eingabe) {
    case TEingabe::OeffnenKeinDokument:
        ctrlO = keinDokument;
        break;
    case TEingabe::OeffnenDokument:
        ctrlO = Speichere(QStringLiteral("klein")).isEmpty() ? QString() : Pfad(QStringLiteral("klein.kv12"));
        ASSERT_FALSE(ctrlO.isEmpty());
        break;
    default:
        ctrlO.clear();
        break;
    }
    // From here the program's own questions.
    StelleResetFrage = alteResetfrage;
    BeantworteFragen(fall.antwort);
    bool gegeben = false;
    QTimer wache;
    wache.setInterval(0);
    if (arbeit.mitten) {
        // A work's own question answered "Nein" ends it: the input comes once it has closed.
        const auto mitten = [&] {
            return fall.antwort == TAntwort::KlickNein ? fragen >= 1 && !QApplication::activeModalWidget()
                                                       : arbeit.mitten(fragen);
        };
        QObject::connect(&wache, &QTimer::timeout, [&] {
            if (!gegeben && mitten()) {
                gegeben = true;
                wache.stop();
                GibEin(fall.eingabe);
            }
        });
        wache.start();
    } else {
        gegeben = true;
        GibEin(fall.eingabe);
    }
    if (oeffnenname.isEmpty())
        oeffnenname = ctrlO;
    arbeit.starte();
    // Everything asked is answered, and the program comes to rest with nothing held.
    // A key given while a given-back input works (an example loads after its question, a module
    // switch or an open runs): held there, and given back after it.
    bool getippt = false;
    QTimer dazwischen;
    dazwischen.setInterval(0);
    QObject::connect(&dazwischen, &QTimer::timeout, [&] {
        if (!getippt && WirdNachgereicht() && GibNachrichtentiefe() > 0 && !QApplication::activeModalWidget()) {
            getippt = TippeTaste(kUmschalt);
            Markiere();
        }
    });
    dazwischen.start();
    // Seen at rest at a few looks in a row with the event loop run between them: Qt may hand the
    // input that came with the mark to the windows only in a later pass of the event loop than the
    // one that brought the mark (a click on "▸" whose question came after a look had seen the
    // program at rest).
    int ruhigeBlicke = 0;
    const bool ruhig = WarteBis(
        [&] {
            ruhigeBlicke = gegeben && unterwegs == 0 && InRuhe() ? ruhigeBlicke + 1 : 0;
            return ruhigeBlicke >= 3;
        },
        60000);
    dazwischen.stop();
    wache.stop();
    SCOPED_TRACE(texte.join(QStringLiteral(" / ")).toStdString());
    if (fall.eingabe == TEingabe::Schliessen && fall.antwort != TAntwort::KlickNein && !Form1->isVisible())
        return; // the quit answered "Ja": the program has ended
    ASSERT_TRUE(ruhig) << "not at rest (input given: " << gegeben << ", not come in: " << unterwegs << ", "
                       << GibWartendeAnfragen() << " waiting, a "
                       << (QApplication::activeModalWidget() ? "question open" : "drawing or message turn") << ")";
    ASSERT_NO_FATAL_FAILURE(PruefeDassEsEingabeNimmt());
}

std::vector<TFall> Faelle()
{
    std::vector<TFall> faelle;
    constexpr int kArbeiten = 7;
    const TEingabe eingaben[] = {TEingabe::Beispielpfeil,       TEingabe::Reset,           TEingabe::Modulreiter,
                                 TEingabe::OeffnenAbbruch,      TEingabe::OeffnenKeinDokument, TEingabe::OeffnenDokument,
                                 TEingabe::Schliessen};
    // Every work meets every input once; the answers take turns so that each work and each input
    // meet each answer.
    for (int arbeit = 0; arbeit < kArbeiten; ++arbeit)
        for (int i = 0; i < int(std::size(eingaben)); ++i) {
            // The three ways of Ctrl+O's dialog take turns over the works.
            const TEingabe eingabe = eingaben[i];
            if ((eingabe == TEingabe::OeffnenAbbruch || eingabe == TEingabe::OeffnenKeinDokument
                 || eingabe == TEingabe::OeffnenDokument)
                && int(eingabe) - int(TEingabe::OeffnenAbbruch) != arbeit % 3)
                continue;
            faelle.push_back({arbeit, eingabe, TAntwort((arbeit + i) % 3)});
        }
    return faelle;
}

std::string Fallname(const ::testing::TestParamInfo<TFall> &info)
{
    static const char *const arbeiten[] = {"LanguageSwitch", "LanguageFromMenuBar", "ScaleSwitch", "FullScreenIn",
                                           "FullScreenOut",  "Example",             "LargeOpen"};
    static const char *const eingaben[] = {"ExampleArrow", "Reset", "ModuleTab", "OpenCancelled", "OpenNoDocument",
                                           "OpenDocument", "Close"};
    static const char *const antworten[] = {"Return", "ClickYes", "ClickNo"};
    return std::string(arbeiten[info.param.arbeit]) + "_" + eingaben[int(info.param.eingabe)] + "_"
           + antworten[int(info.param.antwort)];
}

INSTANTIATE_TEST_SUITE_P(Arbeiten, GehalteneEingabe, ::testing::ValuesIn(Faelle()), Fallname);

// The Qt warnings given while it lives (its handler restored at its end).
class TWarnungen
{
public:
    TWarnungen() { alt = qInstallMessageHandler(Sammle); }
    ~TWarnungen()
    {
        qInstallMessageHandler(alt);
        texte.clear();
    }
    static inline QStringList texte;

private:
    static void Sammle(QtMsgType, const QMessageLogContext &, const QString &text) { texte << text; }
    QtMessageHandler alt = nullptr;
};

class ModulreiterImVollbild : public GehalteneEingabe
{};

// In "Vollbild" a click on the graph window's module tab "Funktionen" from "Fraktale", with
// "▸" of the fractal show clicked at once: the module's reset question comes once
// the switch and what it asked for have returned, never inside a work or another question (the
// one question box would run inside itself), and takes its answer; "▸", held during the switch,
// finds its show gone: no fractal example comes, and the program takes input afterwards.
TEST_F(ModulreiterImVollbild, TheQuestionComesAfterTheWorkAndTheArrowGivenWithItLoadsNoFractal)
{
    // Where the module's question is asked: the works and questions on the stack then.
    QStringList gefragt;
    const auto frage = alteResetfrage;
    StelleResetFrage = [&gefragt, frage](const QString &text) {
        QWidget *offen = QApplication::activeModalWidget();
        gefragt << QStringLiteral("depth %1, given back %2, open: %3")
                       .arg(GibNachrichtentiefe())
                       .arg(WirdNachgereicht())
                       .arg(offen ? offen->objectName() : QStringLiteral("none"));
        return frage(text);
    };
    BeantworteFragen(TAntwort::KlickJa);
    const TWarnungen warnungen;
    ASSERT_NO_FATAL_FAILURE(ZeigeVollbild());
    Klicke(mFraktale);
    ASSERT_TRUE(WarteBis(InRuhe, kAntwortMs));
    ASSERT_TRUE(Graphik->Speed2vor->isVisible());
    const int beispiel = Graphik->merktagf;
    const int vorher = fragen;
    gefragt.clear();
    QTabBar *reiter = Modulreiter();
    ASSERT_EQ(reiter, Graphik->TabSet1);
    ASSERT_TRUE(KlickeAuf(reiter, reiter->tabRect(mFunktionen)));
    ASSERT_TRUE(KlickeAuf(Graphik->Speed2vor));
    Markiere();
    // The module's question, or the question of the function show that took the click.
    int ruhigeBlicke = 0;
    EXPECT_TRUE(WarteBis(
        [&] {
            ruhigeBlicke = unterwegs == 0 && fragen > vorher && InRuhe() ? ruhigeBlicke + 1 : 0;
            return ruhigeBlicke >= 3;
        },
        60000))
        << fragen - vorher << " questions answered";
    for (const QString &wo : gefragt)
        EXPECT_EQ(wo.toStdString(), "depth 0, given back 0, open: none");
    EXPECT_EQ(Form1->TabSet1->currentIndex(), mFunktionen);
    EXPECT_EQ(Graphik->merktagf, beispiel);
    EXPECT_FALSE(TWarnungen::texte.join(u'\n').contains(QLatin1String("Recursive")))
        << TWarnungen::texte.join(u'\n').toStdString();
    StelleResetFrage = alteResetfrage;
    ASSERT_NO_FATAL_FAILURE(PruefeDassEsEingabeNimmt());
}

} // namespace
