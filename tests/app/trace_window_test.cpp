// The trace tool on a family row brings up the trace-parameter window; the origin tool or a
// plain function row puts it away.
#include "painter/window_fixture.h"

#include "app/service_installer.h"
#include "functions/trace_parameter_window.h"
#include "shell/services.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <memory>

namespace {

class Spurfenster : public WindowTest
{
protected:
    void SetUp() override
    {
        dienste = Dienste();
        InstalliereDienste();
        WindowTest::SetUp();
        fenster = std::make_unique<TTraceParam>();
    }
    void TearDown() override
    {
        fenster.reset();
        WindowTest::TearDown();
        Dienste() = dienste;
    }
    void Waehle(const char *knopf)
    {
        auto *k = Graphik->findChild<QAbstractButton *>(QLatin1String(knopf));
        ASSERT_TRUE(k) << knopf;
        k->click();
    }
    TDienste dienste;
    std::unique_ptr<TTraceParam> fenster;
};

TEST_F(Spurfenster, TraceToolOnAFamilyShowsTheWindow)
{
    ASSERT_TRUE(TraceParam);
    Form1->Edit1->setText(QStringLiteral("f(x,t) = t*x"));
    Waehle("Tracebutton");
    ASSERT_TRUE(Modusnummer == 3 || Modusnummer == 4) << Modusnummer;
    EXPECT_TRUE(TraceParam->isVisible());

    // A plain function has no parameter to trace.
    Form1->Edit1->setText(QStringLiteral("f(x) = x^2"));
    EXPECT_FALSE(TraceParam->isVisible());
}

} // namespace
