// The dialogs the start leaves to their first use: built after the start, each is the dialog the
// start used to build with every other form (same controls, captions, states, places, fonts and
// colours), in both languages and in another module.
#include "program_start_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace {

constexpr const char *kSpaeteDialoge[] = {"VieleckDlg", "ViereckDlg", "DreieckDlg", "WinkelDlg", "KreisbogenDlg"};

// What a user sees of every control of `dialog`, one line per control in the order of the tree.
QStringList Abbild(QWidget *dialog)
{
    QStringList zeilen{dialog->windowTitle() + QStringLiteral(" %1x%2").arg(dialog->width()).arg(dialog->height())};
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect g = w->geometry();
        QString z = QStringLiteral("%1 %2 %3,%4 %5x%6 v%7 e%8 ")
                        .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                        .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                        .arg(w->isVisibleTo(dialog)).arg(w->isEnabled());
        z += w->font().toString() + QLatin1Char(' ') + w->toolTip() + QLatin1Char(' ');
        for (QPalette::ColorRole rolle : {QPalette::Text, QPalette::Base, QPalette::ButtonText, QPalette::WindowText})
            z += w->palette().color(rolle).name() + QLatin1Char(' ');
        if (auto *k = qobject_cast<QAbstractButton *>(w))
            z += k->text() + QStringLiteral(" c%1").arg(k->isChecked());
        else if (auto *l = qobject_cast<QLabel *>(w))
            z += l->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            z += e->text();
        else if (auto *g2 = qobject_cast<QGroupBox *>(w))
            z += g2->title();
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            z += c->currentText() + QStringLiteral(" #%1:").arg(c->currentIndex());
            for (int i = 0; i < c->count(); ++i)
                z += c->itemText(i) + QLatin1Char('|');
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            z += QStringLiteral("#%1:").arg(t->currentIndex());
            for (int i = 0; i < t->count(); ++i)
                z += t->tabText(i) + QLatin1Char('|');
        }
        zeilen << z;
    }
    return zeilen;
}

class FormBeiBedarf : public Programmstarttest
{
protected:
    // The program as its start builds it (ErzeugeFormulare), after the same fresh state as
    // Starte, which builds every form at once.
    void StarteMitSpaetenFormen()
    {
        SetzeFrischenZustand();
        ErzeugeFormulare({});
        SplashBeendet = true;
        Laufe();
    }

    // The dialogs' pictures after `schritt` ran on the started program.
    std::vector<QStringList> Abbilder(bool alleSofort, const std::function<void()> &schritt)
    {
        alleSofort ? Starte() : StarteMitSpaetenFormen();
        schritt();
        std::vector<QStringList> bilder;
        for (const char *name : kSpaeteDialoge) {
            QWidget *dialog = GibFormular(QLatin1String(name));
            EXPECT_TRUE(dialog) << name;
            bilder.push_back(dialog ? Abbild(dialog) : QStringList());
        }
        Beende();
        return bilder;
    }

    void Vergleiche(const std::function<void()> &schritt, const char *wo)
    {
        const std::vector<QStringList> sofort = Abbilder(true, schritt);
        const std::vector<QStringList> spaet = Abbilder(false, schritt);
        for (std::size_t i = 0; i < std::size(kSpaeteDialoge); ++i) {
            SCOPED_TRACE(std::string(wo) + " " + kSpaeteDialoge[i]);
            ASSERT_EQ(spaet[i].size(), sofort[i].size());
            for (qsizetype z = 0; z < sofort[i].size(); ++z)
                EXPECT_EQ(spaet[i][z].toStdString(), sofort[i][z].toStdString());
        }
    }
};

TEST_F(FormBeiBedarf, TheStartLeavesThePolygonDialogsToTheirFirstUse)
{
    StarteMitSpaetenFormen();
    for (const char *name : kSpaeteDialoge) {
        EXPECT_FALSE(GibFormularFallsGebaut(QLatin1String(name))) << name;
        EXPECT_TRUE(FormularVorhanden(QLatin1String(name))) << name;
    }
    EXPECT_TRUE(GibFormular(QStringLiteral("DreieckDlg")));
    EXPECT_TRUE(GibFormularFallsGebaut(QStringLiteral("DreieckDlg")));
    EXPECT_FALSE(GibFormularFallsGebaut(QStringLiteral("ViereckDlg")));
}

TEST_F(FormBeiBedarf, ADialogBuiltOnFirstUseIsTheDialogTheStartBuilt)
{
    Vergleiche([] {}, "after the start");
    Vergleiche([] { Form1->english1Click(Form1); }, "in English");
    Vergleiche([] { Klicke(mGeometrie); }, "in plane geometry");
    Vergleiche([] { Klicke(m3DGeometrie); }, "in 3D geometry");
}

} // namespace
