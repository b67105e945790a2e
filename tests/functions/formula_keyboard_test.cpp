/*
 * Checks the rules that decide which buttons of the formula keyboard show and where they lie. A
 * keyboard state made of kind, 3D flag, family flag and tab goes into IstTasteSichtbar, and the
 * names that pass are compared with a full expected list. A second pass walks through the whole
 * button table, asks for the effect and place of every button, and then tries the states for
 * overlaps. No window is created; only the table and its functions are used.
 */
#include "functions/formula_keyboard.h"
#include "functions/function_rows.h"
#include "functions/range_input.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

// The head and variable buttons that have a visibility rule.
const char *const kGeregelt[] = {"Bfvonx", "BFvonxy", "Bzvonxy", "Bfvonxt", "Byvonx", "Bx",
                                 "Bt", "By", "BfvonxPi", "BxPi", "BfvonxtPi", "ByvonxPi",
                                 "Byvonx2Pi", "xyphi", "xyphia", "phibtn", "xyt", "BXPiklein",
                                 "xyta", "tbtn", "abtn"};

// Collects the names from kGeregelt that are shown in the given state. Sorting makes the
// comparison independent of the order in that table.
QStringList Sichtbar(const TTastenlage &lage)
{
    QStringList namen;
    for (const char *name : kGeregelt)
        if (IstTasteSichtbar(QString::fromLatin1(name), lage))
            namen << QString::fromLatin1(name);
    namen.sort();
    return namen;
}

// Sorted in the same way as Sichtbar, so the expected names may be written in any order.
QStringList Liste(std::initializer_list<const char *> namen)
{
    QStringList l;
    for (const char *n : namen)
        l << QString::fromLatin1(n);
    l.sort();
    return l;
}

TEST(FormulaKeyboard, HeadAndVariableButtonsFollowTheKind)
{
    struct TFall
    {
        // The four values are the kind, the 3D flag, the family flag and the tab.
        TTastenlage lage;
        QStringList sichtbar;
    };
    const TFall faelle[] = {
        {{faExplizit, false, false, 0}, Liste({"Bfvonx", "Bfvonxt", "Byvonx", "Bx"})},
        // a family offers its parameter t, a surface family y
        {{faExplizit, false, true, 0}, Liste({"Bfvonx", "Bfvonxt", "Byvonx", "Bx", "Bt"})},
        {{faFlaeche, true, false, 3}, Liste({"BFvonxy", "Bzvonxy", "Bfvonxt", "Byvonx", "Bx", "By"})},
        {{faFlaeche, true, true, 3}, Liste({"BFvonxy", "Bzvonxy", "Bfvonxt", "Byvonx", "Bx", "By"})},
        {{faFesteParameter, false, false, 4}, Liste({"Bfvonx", "Bfvonxt", "Byvonx", "Bx"})},
        {{faPolar, false, false, 1},
         Liste({"BfvonxPi", "BxPi", "BfvonxtPi", "ByvonxPi", "Byvonx2Pi"})},
        {{faPolar, false, true, 1},
         Liste({"BfvonxPi", "BxPi", "BfvonxtPi", "ByvonxPi", "Byvonx2Pi", "Bt"})},
        {{faParameterPi, false, true, 2}, Liste({"xyphi", "xyphia", "phibtn", "abtn"})},
        {{faParameter, false, false, 2},
         Liste({"xyt", "BXPiklein", "xyta", "tbtn", "abtn", "Byvonx2Pi"})},
    };
    // Whole lists are compared, so a button shown by mistake fails just like a missing one.
    for (const TFall &f : faelle)
        EXPECT_EQ(Sichtbar(f.lage), f.sichtbar)
            << "kind " << f.lage.art << " 3D " << f.lage.flaeche << " family " << f.lage.schar;
    // Digits, operators and functions show for every kind.
    for (int art = faExplizit; art <= faFesteParameter; ++art)
        for (const char *name : {"B7", "BKomma", "Bsin", "BQuadrat"})
            EXPECT_TRUE(IstTasteSichtbar(QString::fromLatin1(name), {art, false, false, 0}));
}

// Every button of the keyboard has a caption, does something when pressed and, whatever the
// kind and state, lies on no other shown button and inside the keyboard.
TEST(FormulaKeyboard, EveryButtonWorksAndShownButtonsNeverOverlap)
{
    constexpr int breite = 276, hoehe = 19;
    // The frame is as high as the number of keyboard rows times the height of one, so a button
    // placed below the last row falls outside.
    const QRect rahmen(0, 0, breite, GibTastaturzeilen() * hoehe);
    for (const TTaste &t : GibTastatur()) {
        const QString name = QString::fromLatin1(t.name);
        EXPECT_FALSE(QString::fromUtf8(t.text).isEmpty()) << t.name;
        // A button either supplies a whole function head or a token to insert; one with neither
        // would do nothing when pressed. The comma is passed as the decimal separator.
        EXPECT_TRUE(GibFunktionskopf(name) || GibTastentoken(name, QString::fromUtf8(t.text), ','))
            << t.name;
        EXPECT_TRUE(rahmen.contains(GibTastenplatz(t, breite, hoehe))) << t.name;
    }
    for (int art = faExplizit; art <= faFesteParameter; ++art)
        for (bool flaeche : {false, true})
            for (bool schar : {false, true})
                for (int reiter = 0; reiter <= 4; ++reiter) {
                    // Kind and tab are combined freely, including pairs that do not belong
                    // together, so the layout has to hold for those too.
                    const TTastenlage lage{art, flaeche, schar, reiter};
                    std::vector<const TTaste *> gezeigt;
                    for (const TTaste &t : GibTastatur())
                        if (IstTasteSichtbar(QString::fromLatin1(t.name), lage))
                            gezeigt.push_back(&t);
                    // Starting at i + 1 tests each pair once and no button against itself.
                    // Neighbours may touch: a QRect covering pixels 0 to 9 does not intersect one
                    // that begins at 10.
                    for (std::size_t i = 0; i < gezeigt.size(); ++i)
                        for (std::size_t j = i + 1; j < gezeigt.size(); ++j)
                            EXPECT_FALSE(GibTastenplatz(*gezeigt[i], breite, hoehe)
                                             .intersects(GibTastenplatz(*gezeigt[j], breite, hoehe)))
                                << gezeigt[i]->name << " / " << gezeigt[j]->name << " kind " << art
                                << " 3D " << flaeche << " family " << schar << " tab " << reiter;
                }
}

} // namespace
