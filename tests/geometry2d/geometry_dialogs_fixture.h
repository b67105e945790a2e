// Main and graph window with the points dialog and the point calculator created beside them
// as the program creates them; the choosers and the calculator's modal loop are replaced for
// the test only.
#pragma once

#include "../painter/window_fixture.h"

#include "geometry2d/dialog_kit.h"
#include "geometry2d/point_calculator.h"
#include "geometry2d/points_dialog.h"
#include "platform/core/numbers.h"
#include "shell/program_start.h"
#include "windows/row_colour_choice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

class GeometrieDialogTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        trenner_ = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char(','));
        farbwahl_ = WaehleZeilenfarbe;
        schriftwahl_ = WaehleSchrift;
        rechnerAnzeige_ = ZeigePunktrechner;
        ZeigePunktrechner = [this](QDialog *) { ++rechnerGezeigt; };
        punkte.reset(new TPunkteDlg);
        punkte->FormCreate(punkte.get());
        rechner.reset(new TPunktrech);
        MeldeFormularAn(QStringLiteral("PunkteDlg"), punkte.get());
        MeldeFormularAn(QStringLiteral("Punktrech"), rechner.get());
    }
    void TearDown() override
    {
        MeldeFormularAn(QStringLiteral("PunkteDlg"), nullptr);
        MeldeFormularAn(QStringLiteral("Punktrech"), nullptr);
        rechner.reset();
        punkte.reset();
        ZeigePunktrechner = rechnerAnzeige_;
        WaehleSchrift = schriftwahl_;
        WaehleZeilenfarbe = farbwahl_;
        SetDecimalSeparator(trenner_);
        WindowTest::TearDown();
    }

    // Types text at the end of an edit, key by key, as a user does.
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->end(false);
        for (QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(edit, &druck);
        }
    }

    // Empties an edit and types text into it.
    static void Ersetze(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QKeyEvent loeschen(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(edit, &loeschen);
        Tippe(edit, text);
    }

    static bool Taste(QWidget *w, int taste)
    {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(w, &druck);
        return druck.isAccepted();
    }

    std::unique_ptr<TPunkteDlg> punkte;
    std::unique_ptr<TPunktrech> rechner;
    int rechnerGezeigt = 0;

private:
    QChar trenner_;
    std::function<std::optional<TColor>(QWidget *, TColor)> farbwahl_;
    std::function<std::optional<TSchrift>(QWidget *, const TSchrift &)> schriftwahl_;
    std::function<void(QDialog *)> rechnerAnzeige_;
};
