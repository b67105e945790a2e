// "sofort neu" in "Fraktale": every input of the fractal panel, of the drawing range and of the
// picture's size, ended as a user ends it (a text with Return, an item chosen, a box, a radio
// button, a colour scheme or a swatch clicked, a slider let go), draws the picture of the new
// settings; unchecked, the input only marks the picture out of date.
#include "program_snapshot.h"

#include "fractals/fractal_interaction.h"
#include "fractals/fractal_module.h"
#include "fractals/fractal_panels.h"
#include "platform/core/number_text.h"
#include "platform/core/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace {

class Sofortzeichnen : public Programmbildtest
{
protected:
    void TearDown() override
    {
        SetzeFraktalFarbwahl({});
        Programmbildtest::TearDown();
    }

    static QCheckBox *SofortNeu()
    {
        QWidget *gruppe = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3"));
        return gruppe ? gruppe->findChild<QCheckBox *>(QStringLiteral("CheckBox3")) : nullptr;
    }
    static void WaehleTyp(int typ)
    {
        auto *typen = Fraktalelement<QTabBar>("TabControl1");
        ASSERT_TRUE(typen);
        typen->setCurrentIndex(typ);
        Laufe();
        ASSERT_TRUE(ZeichnungFertig());
        ASSERT_FALSE(FraktalbildVeraltet()) << "type " << typ;
    }
    // Another valid text for an edit of the panels: a count one step towards the middle of its
    // range, a coordinate or other decimal a hundredth more, a sequence of other letters.
    static QString AndererText(const QLineEdit *edit)
    {
        const QString text = edit->text();
        if (!text.isEmpty() && text.front().isLetter())
            return text == QStringLiteral("ab") ? QStringLiteral("ba") : QStringLiteral("ab");
        bool ganz = false;
        const int n = text.toInt(&ganz);
        if (ganz && edit->parentWidget() != Graphik->troupbox6)
            return QString::number(n > 2 ? n - 1 : n + 1);
        const std::optional<long double> wert = TextToFloat(text);
        return wert ? FloatToText(double(*wert) + 0.01) : QString();
    }
    // Typed into the edit as the user does, key by key, ended with Return.
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        for (const QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(edit, &druck);
        }
        QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &eingabe);
    }

    // The inputs the user reaches on `panels` for the type shown, each with what ends it.
    static std::vector<std::pair<std::string, std::function<void()>>> Eingaben(const std::vector<QWidget *> &panels)
    {
        std::vector<std::pair<std::string, std::function<void()>>> eingaben;
        // The lists come last, the first panel's (the Lyapunov map) the very last: the next map, a
        // sine, costs ten times the logistic one at every step and would make each later picture
        // of the walk that dear.
        std::vector<std::pair<std::string, std::function<void()>>> listen;
        const auto erreichbar = [](const QWidget *w) { return w->isVisible() && w->isEnabled(); };
        const auto name = [](const QWidget *w) {
            return (w->parentWidget() ? w->parentWidget()->objectName() + QLatin1Char('/') : QString()) + w->objectName();
        };
        for (QWidget *panel : panels) {
            std::vector<std::pair<std::string, std::function<void()>>> eigene;
            for (QLineEdit *edit : panel->findChildren<QLineEdit *>())
                if (erreichbar(edit) && !edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget()))
                    eingaben.push_back({name(edit).toStdString(), [edit] {
                                            const QString text = AndererText(edit);
                                            ASSERT_FALSE(text.isEmpty()) << edit->text().toStdString();
                                            Tippe(edit, text);
                                        }});
            for (QComboBox *liste : panel->findChildren<QComboBox *>())
                if (erreichbar(liste) && liste->count() > 1)
                    eigene.push_back({name(liste).toStdString(), [liste] {
                                            // Not the formula editor's item: it opens the editor.
                                            int neu = (liste->currentIndex() + 1) % liste->count();
                                            if (liste->itemText(neu).contains(QStringLiteral("Formeleditor")))
                                                neu = (neu + 1) % liste->count();
                                            liste->setCurrentIndex(neu);
                                            emit liste->activated(neu);
                                        }});
            for (QCheckBox *box : panel->findChildren<QCheckBox *>())
                if (erreichbar(box))
                    eingaben.push_back({name(box).toStdString(), [box] { box->click(); }});
            for (QRadioButton *knopf : panel->findChildren<QRadioButton *>())
                if (erreichbar(knopf) && !knopf->isChecked())
                    eingaben.push_back({name(knopf).toStdString(), [knopf] { knopf->click(); }});
            for (QSlider *schieber : panel->findChildren<QSlider *>())
                if (erreichbar(schieber))
                    eingaben.push_back({name(schieber).toStdString(), [schieber] {
                                            schieber->setSliderDown(true);
                                            schieber->setValue(schieber->value() > schieber->minimum()
                                                                   ? schieber->value() - 1
                                                                   : schieber->value() + 1);
                                            schieber->setSliderDown(false);
                                        }});
            // The colour schemes share one handler: the last one stands for them.
            QToolButton *schema = nullptr;
            for (QToolButton *stern : panel->findChildren<QToolButton *>())
                if (erreichbar(stern) && stern->objectName().startsWith(QLatin1String("Stern")))
                    schema = stern;
            if (schema)
                eingaben.push_back({name(schema).toStdString(), [schema] { schema->click(); }});
            // The colour swatches, pressed; the colour dialog answers with a colour of its own.
            for (const char *fleck : {"Shape1", "Shape3", "Shape4", "Shape5", "Shape14", "Shape15", "Shape18"})
                if (QWidget *w = panel == Fraktalbehaelter() ? Fraktalelement(fleck) : nullptr; w && erreichbar(w))
                    eingaben.push_back({name(w).toStdString(), [w] {
                                            QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2),
                                                              w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                                                              Qt::LeftButton, Qt::NoModifier);
                                            QApplication::sendEvent(w, &druck);
                                        }});
            listen.insert(listen.begin(), eigene.begin(), eigene.end());
        }
        eingaben.insert(eingaben.end(), listen.begin(), listen.end());
        return eingaben;
    }
};

TEST_F(Sofortzeichnen, EveryInputOfTheFractalPanelDrawsThePictureAtOnce)
{
    StarteAuf();
    KlickeModul(mFraktale);
    ASSERT_TRUE(SofortNeu() && SofortNeu()->isChecked());
    unsigned farbe = 0x102030;
    SetzeFraktalFarbwahl([&farbe](unsigned) { return farbe += 0x010101; });
    // Docked the main window's panel, the drawing range and the picture's size; in full screen
    // the graph window's twin panel.
    const std::vector<QWidget *> panels[] = {
        {Fraktalbehaelter(), Graphik->troupbox6, Graphik->Troupbox7}, {Graphik->PanelG8}};
    for (const bool voll : {false, true}) {
        if (voll)
            F11();
        for (int typ = 0; typ < 3; ++typ) {
            WaehleTyp(typ);
            if (HasFatalFailure())
                return;
            // A Lyapunov picture costs its steps at every pixel, and every input below draws it
            // anew: with a few steps the walk is short (what counts is that each input draws).
            if (typ == 2 && !voll) {
                auto *schritte = Fraktalelement<QLineEdit>("Edit8");
                ASSERT_TRUE(schritte && schritte->isVisible());
                Tippe(schritte, QStringLiteral("8"));
                ASSERT_TRUE(ZeichnungFertig());
                ASSERT_EQ(schritte->text(), QStringLiteral("8"));
            }
            const auto eingaben = Eingaben(panels[voll]);
            ASSERT_FALSE(eingaben.empty()) << "type " << typ;
            for (const auto &[name, eingabe] : eingaben) {
                const std::string wo = (voll ? "full screen, type " : "type ") + std::to_string(typ) + ", " + name;
                const qint64 vorher = Graphik->Image1->pixmap().cacheKey();
                eingabe();
                if (HasFatalFailure())
                    return;
                ASSERT_TRUE(ZeichnungFertig()) << wo;
                EXPECT_NE(Graphik->Image1->pixmap().cacheKey(), vorher) << wo << ": not drawn";
                EXPECT_TRUE(Graphik->RotPfeil->isHidden()) << wo;
                EXPECT_FALSE(FraktalbildVeraltet()) << wo;
            }
            // The logistic map again, as the user chooses it, for the pictures still to come.
            if (typ == 2) {
                auto *abbildung = voll ? GibElement<QComboBox>(Graphik, "ComboBox10")
                                       : Fraktalelement<QComboBox>("ComboBox4");
                ASSERT_TRUE(abbildung && abbildung->isVisible());
                abbildung->setCurrentIndex(0);
                emit abbildung->activated(0);
                ASSERT_TRUE(ZeichnungFertig());
            }
        }
    }
    F11();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

// Unchecked, a step count typed with Return marks the picture out of date and draws nothing;
// checking the box afterwards draws nothing either, until the next input.
TEST_F(Sofortzeichnen, WithoutRedrawAtOnceAnInputOnlyMarksThePicture)
{
    StarteAuf();
    KlickeModul(mFraktale);
    WaehleTyp(2);
    if (HasFatalFailure())
        return;
    SofortNeu()->click();
    ASSERT_FALSE(SofortNeu()->isChecked());
    auto *schritte = Fraktalelement<QLineEdit>("Edit8");
    ASSERT_TRUE(schritte && schritte->isVisible());
    Tippe(schritte, AndererText(schritte));
    ASSERT_TRUE(ZeichnungFertig());
    EXPECT_FALSE(Graphik->RotPfeil->isHidden());
    EXPECT_TRUE(FraktalbildVeraltet());
    SofortNeu()->click();
    ASSERT_TRUE(ZeichnungFertig());
    EXPECT_FALSE(Graphik->RotPfeil->isHidden());
    Tippe(schritte, AndererText(schritte));
    ASSERT_TRUE(ZeichnungFertig());
    EXPECT_TRUE(Graphik->RotPfeil->isHidden());
    EXPECT_FALSE(FraktalbildVeraltet());
}

} // namespace
