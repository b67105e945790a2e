// A filter that reads a window is never called once the window's destructor has run, though
// the window's controls get events while the window deletes them; and it goes with the window.
#include "platform/window_filter.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window with two controls: the first hides the second when it is deleted, as a panel that
// gives back its place does.
class TTestfenster : public QWidget
{
public:
    TTestfenster()
    {
        erster = new TErster(this);
        zweiter = new QWidget(this);
        erster->nachbar = zweiter;
    }
    ~TTestfenster() override { ganz = false; }

    struct TErster : QWidget
    {
        using QWidget::QWidget;
        ~TErster() override
        {
            if (nachbar)
                nachbar->hide();
        }
        QPointer<QWidget> nachbar;
    };

    bool ganz = true;
    TErster *erster;
    QWidget *zweiter;
};

// Places something beside the second control on every hide: it reads the window.
class TNachbarfolger : public TFensterfilter
{
public:
    TNachbarfolger(TTestfenster &f, int &aufrufe, int &aufrufeNachEnde)
        : TFensterfilter(&f, f.zweiter), f_(f), aufrufe_(aufrufe), aufrufeNachEnde_(aufrufeNachEnde)
    {
        Beobachte(f.zweiter);
    }

protected:
    bool Filtere(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide) {
            ++aufrufe_;
            if (!f_.ganz)
                ++aufrufeNachEnde_;
        }
        return false;
    }

private:
    TTestfenster &f_;
    int &aufrufe_, &aufrufeNachEnde_;
};

TEST(Fensterfilter, IsCalledWhileItsWindowIsWholeAndNeverAfterItsDestructor)
{
    auto *fenster = new TTestfenster;
    fenster->show();
    int aufrufe = 0, nachEnde = 0;
    QPointer<QObject> filter = new TNachbarfolger(*fenster, aufrufe, nachEnde);
    fenster->zweiter->hide();
    EXPECT_EQ(aufrufe, 1);
    fenster->zweiter->show();

    // Deleted without its filters taken off: the hide its first control causes reaches the
    // filter no more.
    const int abgewiesen = AufrufeNachFensterende();
    delete fenster;
    EXPECT_EQ(nachEnde, 0);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(AufrufeNachFensterende(), abgewiesen + 1);
    EXPECT_TRUE(filter.isNull());
}

TEST(Fensterfilter, TakenOffBeforeTheWindowGoesItIsNeverCalledAgain)
{
    auto *fenster = new TTestfenster;
    fenster->show();
    int aufrufe = 0, nachEnde = 0;
    new TNachbarfolger(*fenster, aufrufe, nachEnde);
    const int abgewiesen = AufrufeNachFensterende();
    LoeseFensterfilter(fenster);
    fenster->zweiter->hide();
    delete fenster;
    EXPECT_EQ(aufrufe, 0);
    EXPECT_EQ(AufrufeNachFensterende(), abgewiesen);
}

} // namespace
