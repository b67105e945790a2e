// Each check box of a module's panel ticked and unticked again, in every module entered fresh
// with a typical example loaded: the whole program is as it was before, the drawing and the
// document too.
#include "language_switch_cases.h"

#include <QCheckBox>
#include <QSet>

// The tests of this file are a suite of their own: the fixture of a header is a type of each
// translation unit, and all tests of one suite share one type.
using Hakenrundreise = Sprachwechselbild;

namespace {

// The check boxes of the main window a user can reach now: shown and enabled, with a caption
// (the boxes without one are the twins that other controls keep in step).
std::vector<QCheckBox *> Kontrollkaestchen()
{
    std::vector<QCheckBox *> kaestchen;
    for (QCheckBox *k : Form1->findChildren<QCheckBox *>())
        if (k->isVisibleTo(Form1) && k->isEnabled() && !k->text().trimmed().isEmpty()
            && k->window()->childAt(k->mapTo(k->window(), k->rect().center())) == k)
            kaestchen.push_back(k);
    return kaestchen;
}

// Boxes whose round trip still leaves a trace, each with what it leaves; the test reports when
// the trace is gone, so that the entry goes.
struct TOffenerHaken
{
    const char *kaestchen;
    TErlaubt spur;
};
const std::vector<TOffenerHaken> kOffeneHaken = {};

TEST_F(Hakenrundreise, EachCheckBoxOfAModulesPanelTickedAndUntickedLeavesNoTrace)
{
    QSet<QString> gesehen;
    for (const TModulfall &fall : Modulfaelle()) {
        StarteFall(fall);
        if (HasFatalFailure())
            return;
        TProgrammbild vorher = Schnappschuss();
        for (QCheckBox *k : Kontrollkaestchen()) {
            if (!k->isVisibleTo(Form1) || !k->isEnabled())
                continue;
            const std::string wo = std::string(fall.name) + ", " + Steuerpfad(k).toStdString();
            k->click();
            Laufe();
            k->click();
            const TProgrammbild nachher = Schnappschuss();
            std::vector<TErlaubt> erlaubt = kRegeln;
            for (const TOffenerHaken &o : kOffeneHaken)
                if (Steuerpfad(k) == QLatin1String(o.kaestchen))
                    erlaubt.push_back(o.spur);
            QStringList erlaubte;
            const QStringList anders = Programmunterschiede(vorher, nachher, erlaubt, &erlaubte);
            EXPECT_TRUE(anders.isEmpty()) << wo << ": " << Unterschiedstext(anders, 12);
            for (const QString &zeile : erlaubte)
                if (zeile.contains(QLatin1String("open: ")))
                    gesehen << Steuerpfad(k);
            // A trace is reported once, at the box that left it: the next box starts from here.
            vorher = nachher;
        }
        Beende();
    }
    for (const TOffenerHaken &o : kOffeneHaken)
        EXPECT_TRUE(gesehen.contains(QLatin1String(o.kaestchen)))
            << "no trace any more, take it off the list: " << o.kaestchen;
}

} // namespace
