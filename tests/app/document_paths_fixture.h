// What the tests of documents through the whole program share: the state of both windows'
// controls, the module's picture, a typical example of each module, the fixture that saves and
// compares, and the items of two documents that differ.
#pragma once

#include "program_start_fixture.h"

#include "document/record_layouts.h"
#include "fractals/escape_time_examples.h"
#include "space/space_examples.h"
#include "windows/example_shows.h"
#include "windows/paint_box.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What the controls of a window show: every visible named line edit, check box, radio and
// tool button, combo box, slider and tab bar with its value, one line each.
inline QStringList Steuerzustand(QWidget *fenster)
{
    QStringList zeilen;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(fenster))
            continue;
        QString wert;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (e->parent() && qobject_cast<QComboBox *>(e->parent()))
                continue; // the combo box shows it
            wert = e->text();
        } else if (auto *k = qobject_cast<QAbstractButton *>(w)) {
            if (!k->isCheckable())
                continue;
            wert = k->isChecked() ? QStringLiteral("an") : QStringLiteral("aus");
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            wert = QString::number(c->currentIndex()) + QLatin1Char(' ') + c->currentText();
        } else if (auto *s = qobject_cast<QSlider *>(w)) {
            wert = QString::number(s->value());
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            wert = QString::number(t->currentIndex());
        } else {
            continue;
        }
        zeilen << fenster->objectName() + QLatin1Char('.') + w->objectName() + QStringLiteral(" = ") + wert;
    }
    zeilen.sort();
    zeilen.removeDuplicates();
    return zeilen;
}

inline QStringList Unterschiede(const QStringList &a, const QStringList &b)
{
    QStringList anders;
    for (const QString &z : a)
        if (!b.contains(z))
            anders << QStringLiteral("- ") + z;
    for (const QString &z : b)
        if (!a.contains(z))
            anders << QStringLiteral("+ ") + z;
    return anders;
}

// The picture the module shows: the fractal picture, the 3D viewer, else the graph window's
// drawing.
inline QImage Bild(int modul)
{
    if (modul == mFraktale) {
        const QPixmap p = Graphik->Image1->pixmap();
        return p.toImage().convertToFormat(QImage::Format_RGB32);
    }
    if (modul == mRaummodul)
        return Graphik->Rot3D1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Graphik->GraphikResize(Graphik);
    return Graphik->PaintBox1->Angezeigt().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels in which two pictures of one size differ (1 for different sizes).
inline double Abweichung(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 anders = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            anders += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return double(anders) / (double(a.width()) * a.height());
}

// How many pixels are not white.
inline qint64 Farbig(const QImage &bild)
{
    qint64 n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

inline QStringList Dokumentunterschiede(const TDokument &a, const TDokument &b);

// Lets the program run until `fertig` holds, for at most `ms` milliseconds; whether it came
// to hold.
inline bool LaufeBis(const std::function<bool()> &fertig, int ms = 120000)
{
    const QDeadlineTimer frist(ms);
    while (!fertig() && !frist.hasExpired())
        LaufeUndNicke();
    return fertig();
}

// A typical example of each module: the loader of its show or gallery.
struct TModulbeispiel
{
    int modul;
    const char *name;
    std::function<void()> lade;

    // Loads the example: by its own loader, or by its name from the example library.
    bool Lade() const
    {
        if (lade) {
            lade();
            return true;
        }
        return Dienste().LadeBeispielNamens(QString::fromLatin1(name), nullptr, false);
    }
};

inline void LadeRaumbeispiel(int nummer)
{
    // As the show of the 3D module steps to a preset.
    Form1->AntwortJa = true;
    Graphik->merktagRot = nummer - 1;
    Graphik->Speed3vorClick(Graphik->Speed3zurueck);
}

inline const std::vector<TModulbeispiel> &Modulbeispiele()
{
    static const std::vector<TModulbeispiel> beispiele = {
        {mFunktionen, "GanzrationaleFunktion3Click", {}},
        // A preset whose view stands still (a turning view stores the angle of the moment),
        // from the example menu, which reaches it from every module.
        {mRaummodul, "a still preset", [] {
             Form1->AntwortJa = true;
             for (int n = 14; n <= 52; ++n) {
                 QAction punkt;
                 punkt.setToolTip(QString::number(n));
                 p11Click(&punkt);
                 if (!Plot3dSpeicher2.Rot3DBdown)
                     break;
             }
         }},
        {mStochastik, "Button7Click", {}},
        {mDaten, "hist1Click", {}},
        {mGeometrie, "gleichsch1Click", {}},
        {m3DGeometrie, "Vektoraddition1Click", {}},
        {mFraktale, "a Julia example", [] {
             for (const TFluchtbeispiel &b : GibFluchtbeispiele())
                 if (b.julia && b.menue && !b.editor) {
                     Rufe(Beispielshows().Fraktale.at(std::size_t(b.nummer)), nullptr);
                     break;
                 }
         }},
    };
    return beispiele;
}

class Dokumentwege : public Programmstarttest
{
protected:
    struct TStand
    {
        QStringList steuer;
        QImage bild;
        QByteArray bytes;
        std::shared_ptr<const TDokument> dokument; // the document saved, to name what differs
    };

    TStand Stand(int modul, const QString &name)
    {
        Laufe();
        TStand s;
        s.steuer = Steuerzustand(Form1) + Steuerzustand(Graphik);
        s.bild = Bild(modul);
        s.bytes = Speichere(name);
        s.dokument = std::make_shared<const TDokument>(Dokument);
        return s;
    }

    static std::string Stelle(const QByteArray &a, const QByteArray &b)
    {
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " / "
               + std::to_string(b.size());
    }

    void Vergleiche(const TStand &erwartet, const TStand &ist, const std::string &wo)
    {
        EXPECT_EQ(Form1->TabSet1->currentIndex(), modul) << wo;
        const QStringList anders = Unterschiede(erwartet.steuer, ist.steuer);
        EXPECT_TRUE(anders.isEmpty()) << wo << ":\n" << anders.join(QLatin1Char('\n')).toStdString();
        EXPECT_LT(Abweichung(erwartet.bild, ist.bild), 0.002) << wo;
        EXPECT_EQ(erwartet.bytes.size(), ist.bytes.size()) << wo;
        qsizetype i = 0;
        while (i < erwartet.bytes.size() && i < ist.bytes.size() && erwartet.bytes[i] == ist.bytes[i])
            ++i;
        EXPECT_TRUE(erwartet.bytes == ist.bytes) << wo << ", first difference at byte " << i << ": "
                                                 << erwartet.bytes.mid(std::max<qsizetype>(0, i - 16), 40).toHex(' ').toStdString()
                                                 << " / " << ist.bytes.mid(std::max<qsizetype>(0, i - 16), 40).toHex(' ').toStdString()
                                                 << "\n" << Dokumentunterschiede(*erwartet.dokument, *ist.dokument).join(u'\n').toStdString();
    }

    int modul = 0;
};



// The fields of a record in the order its layout stores them, as texts.
template <class R, class L>
inline QStringList Felder(R r, L layout)
{
    QStringList werte;
    const auto io = [&werte](const auto &v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>)
            werte << v;
        else if constexpr (std::is_floating_point_v<T>)
            werte << QString::number(double(v), 'g', 17);
        else if constexpr (std::is_arithmetic_v<T>)
            werte << QString::number(v);
        else
            werte << QStringLiteral("?");
    };
    layout(io, r);
    return werte;
}

// Where two records differ: "field k: a / b" for each field k of the layout.
template <class R, class L>
inline QString Feldunterschiede(const R &a, const R &b, L layout)
{
    const QStringList x = Felder(a, layout), y = Felder(b, layout);
    QStringList abweichend;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (x[i] != y[i])
            abweichend << QStringLiteral("field %1: %2 / %3").arg(i).arg(x[i], y[i]);
    return abweichend.join(QStringLiteral(", "));
}

// The items of two documents that differ, by name (the 3D views field by field).
inline QStringList Dokumentunterschiede(const TDokument &a, const TDokument &b)
{
    QStringList anders;
    // An array item names its first differing element.
    const auto element = [](const auto &x, const auto &y) {
        if constexpr (requires { x.low; }) {
            for (int i = x.low; i < x.low + x.count; ++i)
                if (!(x[i] == y[i]))
                    return QStringLiteral(" [%1]").arg(i);
        }
        return QString();
    };
#define SM_ITEM(feld)                                                                              \
    if (!(a.feld == b.feld))                                                                       \
        anders << QStringLiteral(#feld) + element(a.feld, b.feld);
    SM_ITEM(AllesSp.GraphikSp) SM_ITEM(AllesSp.Form1Sp) SM_ITEM(AllesSp.aktivSp)
    SM_ITEM(Funktionsspeicher) SM_ITEM(Beschriftungen)
    SM_ITEM(Achsenbeschriftungen) SM_ITEM(Senkrechten) SM_ITEM(Punkte) SM_ITEM(Flaechen)
    SM_ITEM(Ellipsen) SM_ITEM(Kreise) SM_ITEM(Figuren) SM_ITEM(Vielecke) SM_ITEM(Zweitgleichungen)
    SM_ITEM(Plot3dSpeicher3) SM_ITEM(Punkte3D) SM_ITEM(Figuren3D) SM_ITEM(Koordinatenfarben)
    SM_ITEM(Datensaetze) SM_ITEM(Baumdiagramm) SM_ITEM(Baumdiagramm2)
    SM_ITEM(Achsenreserve) SM_ITEM(StochAchsenAnpassen) SM_ITEM(StochSigmaBreite)
    SM_ITEM(ReserveBool1) SM_ITEM(ReserveBool2) SM_ITEM(Datenseite)
#undef SM_ITEM
    // The 3D views and the stochastics pages field by field, in the order the file stores them.
    for (const auto &[name, p] : {std::pair{"Plot3dSpeicher", &TDokument::Plot3dSpeicher},
                                  std::pair{"Plot3dSpeicher2", &TDokument::Plot3dSpeicher2}})
        if (!(a.*p == b.*p))
            anders << QLatin1String(name) + QStringLiteral(" (") + Feldunterschiede(a.*p, b.*p, layouts::TPlot3DSpeicher) + QLatin1Char(')');
    for (int i = a.Figuren3D.low; i < a.Figuren3D.low + a.Figuren3D.count; ++i)
        for (int j = a.Figuren3D[i].low; j < a.Figuren3D[i].low + a.Figuren3D[i].count; ++j)
            if (!(a.Figuren3D[i][j] == b.Figuren3D[i][j]))
                anders << QStringLiteral("Figuren3D[%1][%2] (").arg(i).arg(j) + Feldunterschiede(a.Figuren3D[i][j], b.Figuren3D[i][j], layouts::TFigur3D) + QLatin1Char(')');
    for (int i = a.BerDaten.low; i < a.BerDaten.low + a.BerDaten.count; ++i)
        if (!(a.BerDaten[i] == b.BerDaten[i]))
            anders << QStringLiteral("BerDaten[%1] (").arg(i) + Feldunterschiede(a.BerDaten[i], b.BerDaten[i], layouts::TBerDatenRecord) + QLatin1Char(')');
    for (int i = a.Raumfunktionen.low; i < a.Raumfunktionen.low + a.Raumfunktionen.count; ++i)
        if (!(a.Raumfunktionen[i] == b.Raumfunktionen[i]))
            anders << QStringLiteral("Raumfunktionen[%1] (").arg(i)
                          + Feldunterschiede(a.Raumfunktionen[i], b.Raumfunktionen[i], [](auto &io, auto &f) {
                                layouts::FunktionAbModus(io, f, layouts::FunktionLayout::L121);
                            })
                          + QLatin1Char(')');
    return anders;
}

} // namespace
