// The 3D module's viewer, turned with the mouse, keeps its view through a module switch and
// into a resume document.
#include "program_fixture.h"

#include "document/document_format.h"
#include "document/document_globals.h"
#include "document/module_numbers.h"
#include "platform/rot3d.h"
#include "windows/module_tab_set.h"

#include <QFile>
#include <QTemporaryDir>
#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

class Raumansicht : public ProgrammTest
{
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        vorher = Plot3dSpeicher2;
    }
    void TearDown() override
    {
        Modul(mFunktionen);
        Plot3dSpeicher2 = vorher;
        ProgrammTest::TearDown();
    }
    static void Modul(int modul)
    {
        Form1->TabSet1->setCurrentIndex(modul);
        Form1->TabSet1MouseUp(Form1->TabSet1);
    }
    // Drags the viewer with the left button from its middle by `weg`.
    static void Drehe(TRot3D &v, QPoint weg)
    {
        const QPointF von = v.rect().center(), nach = von + QPointF(weg);
        const auto sende = [&v](QEvent::Type art, QPointF ort, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
            QMouseEvent e(art, ort, v.mapToGlobal(ort), knopf, knoepfe, Qt::NoModifier);
            QApplication::sendEvent(&v, &e);
        };
        sende(QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
        sende(QEvent::MouseMove, nach, Qt::NoButton, Qt::LeftButton);
        sende(QEvent::MouseButtonRelease, nach, Qt::LeftButton, Qt::NoButton);
    }
    TPlot3DSpeicher vorher;
};

TEST_F(Raumansicht, AViewTurnedWithTheMouseSurvivesTheModuleSwitchAndAResumeDocument)
{
    Modul(mRaummodul);
    TRot3D &v = *Graphik->Rot3D1;
    v.resize(600, 400);
    const double x0 = v.GetViewAngleX(), z0 = v.GetViewAngleZ();
    Drehe(v, QPoint(80, 50));
    const double x = v.GetViewAngleX(), z = v.GetViewAngleZ();
    ASSERT_FALSE(x == x0 && z == z0) << "the drag did not turn the viewer";

    // Away and back: the view is pushed from the record again and must be the turned one.
    Modul(mFunktionen);
    Modul(mRaummodul);
    EXPECT_DOUBLE_EQ(v.GetViewAngleX(), x);
    EXPECT_DOUBLE_EQ(v.GetViewAngleZ(), z);

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("fortsetzung.dat"));
    ASSERT_TRUE(Form1->SchreibeStartdokument(pfad, false));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    auto gelesen = std::make_unique<TDokument>();
    TFensterwerte w;
    ASSERT_TRUE(LiesDokument(datei.readAll(), *gelesen, w));
    EXPECT_DOUBLE_EQ(gelesen->Plot3dSpeicher2.ViewAngleX, x);
    EXPECT_DOUBLE_EQ(gelesen->Plot3dSpeicher2.ViewAngleZ, z);

}

} // namespace
