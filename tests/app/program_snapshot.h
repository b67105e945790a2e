// A picture of the whole program as a user meets it, to tell whether a round trip (a module
// visited, the language or the scale switched and back, a reset answered) left a trace: every
// shown control of every shown window (the main window, the graph window, each open dialog)
// with its class, place in its window, font, text and background colours, text, current index,
// check and enabled state, the size of its icon (a tab bar's tabs with their places) and the
// picture a label shows; the pixels of the graph window's picture; and the bytes "Speichern"
// would write. Two pictures are compared field by field; a difference the program's rules
// demand is named with its rule and passes.
#pragma once

#include "document_paths_fixture.h"

#include "fractals/fractal_module.h"
#include "platform/status_bar.h"
#include "windows/interface_scale.h"
#include "windows/paint_box.h"
#include "windows/presentation_layout.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace {

// One shown control (or window): the fields compared, each as a text.
struct TSteuerbild
{
    QString klasse, platz, schrift, farben, text, index, haken, aktiv, bildgroesse, pixel;

    // The fields by the names the comparison reports.
    std::vector<std::pair<const char *, const QString *>> Felder() const
    {
        return {{"class", &klasse},   {"geometry", &platz},  {"font", &schrift},      {"colors", &farben},
                {"text", &text},      {"index", &index},     {"checked", &haken},     {"enabled", &aktiv},
                {"icon", &bildgroesse}, {"pixels", &pixel}};
    }
};

// The whole program at one moment. `steuer` is keyed by the control's path: the window's name,
// then each container's name down to the control (an unnamed one as its class with its number
// among the unnamed siblings of that class, e.g. "Form1/Edit1/QLineEditIconButton[0]").
struct TProgrammbild
{
    std::map<QString, TSteuerbild> steuer;
    QImage bild;        // the graph window's picture (the drawing, the 3D view or the fractal)
    QByteArray bytes;   // the document "Speichern" writes
    std::shared_ptr<const TDokument> dokument; // the document saved, to name what differs
};

// A difference the program's rules allow: on every control whose path the pattern matches
// whole (a regular expression), in the field named (empty: every field; "shown": a control
// shown on one side only; the picture is "<picture>" / "pixels", the document "<document>" /
// "bytes"); `regel` says why.
struct TErlaubt
{
    QString pfad, feld, regel;
};

inline QString Rechtecktext(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString Schrifttext(const QFont &f)
{
    QString s = f.family() + QLatin1Char(' ');
    if (f.pixelSize() > 0)
        s += QString::number(f.pixelSize()) + QStringLiteral("px");
    else
        s += QString::number(f.pointSizeF(), 'g', 4) + QStringLiteral("pt");
    if (f.bold())
        s += QStringLiteral(" bold");
    if (f.italic())
        s += QStringLiteral(" italic");
    return s;
}

// The colours a control paints its text and its ground with (the palette's roles for its kind,
// in the group of its enabled state) and a style sheet of its own, which paints over them.
inline QString Farbtext(const QWidget *w)
{
    const bool eingabe = qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
                         || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w);
    const bool knopf = qobject_cast<const QAbstractButton *>(w);
    const QPalette::ColorRole schrift = eingabe ? QPalette::Text : knopf ? QPalette::ButtonText : QPalette::WindowText;
    const QPalette::ColorRole grund = eingabe ? QPalette::Base : knopf ? QPalette::Button : QPalette::Window;
    const QPalette::ColorGroup gruppe = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    QString s = w->palette().color(gruppe, schrift).name() + QStringLiteral(" on ") + w->palette().color(gruppe, grund).name();
    if (!w->styleSheet().isEmpty())
        s += QStringLiteral(" sheet ") + w->styleSheet().simplified();
    return s;
}

// The path element of `w` among its siblings.
inline QString Pfadglied(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const char *klasse = w->metaObject()->className();
    int nummer = 0;
    if (const QObject *eltern = w->parent())
        for (const QObject *o : eltern->children()) {
            if (o == w)
                break;
            if (o->isWidgetType() && o->objectName().isEmpty() && qstrcmp(o->metaObject()->className(), klasse) == 0)
                ++nummer;
        }
    return QLatin1String(klasse) + QStringLiteral("[%1]").arg(nummer);
}

inline QString Steuerpfad(const QWidget *w)
{
    QStringList glieder;
    for (const QWidget *v = w; v; v = v->isWindow() ? nullptr : v->parentWidget())
        glieder.prepend(Pfadglied(v));
    return glieder.join(QLatin1Char('/'));
}

inline QString Bildtext(const QImage &bild)
{
    if (bild.isNull())
        return QStringLiteral("none");
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(bild.constBits(), bild.sizeInBytes()), QCryptographicHash::Md5);
    return QStringLiteral("%1x%2 %3").arg(bild.width()).arg(bild.height()).arg(QLatin1String(hash.toHex().left(12)));
}

// The fields of one control.
inline TSteuerbild Steuerbild(QWidget *w)
{
    TSteuerbild s;
    s.klasse = QLatin1String(w->metaObject()->className());
    QWidget *fenster = w->window();
    s.platz = w == fenster ? Rechtecktext(QRect(w->pos(), w->size()))
                           : Rechtecktext(QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()));
    s.schrift = Schrifttext(w->font());
    s.farben = Farbtext(w);
    s.aktiv = w->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no");
    const auto reiter = [](const QTabBar *t) {
        QStringList texte;
        for (int i = 0; i < t->count(); ++i)
            texte << t->tabText(i) + (t->isTabVisible(i) ? QString() : QStringLiteral(" (hidden)"));
        return texte.join(QLatin1Char('|'));
    };
    if (w == fenster) {
        s.text = w->windowTitle();
    } else if (auto *k = qobject_cast<QAbstractButton *>(w)) {
        s.text = k->text();
        if (!k->icon().isNull())
            s.bildgroesse = QStringLiteral("%1x%2").arg(k->iconSize().width()).arg(k->iconSize().height());
        if (k->isCheckable())
            s.haken = k->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        s.text = l->text();
        // A picture shown by a label (a preview, a gradient bar): its size and pixels.
        if (!l->pixmap().isNull())
            s.pixel = Bildtext(l->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        s.text = e->text();
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        s.text = c->currentText() + QStringLiteral(" (%1 items)").arg(c->count());
        s.index = QString::number(c->currentIndex());
    } else if (auto *t = qobject_cast<QTabBar *>(w)) {
        s.text = reiter(t);
        s.index = QString::number(t->currentIndex());
        // The places of the tabs shown, and their pictures' size.
        QStringList plaetze;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i))
                plaetze << Rechtecktext(t->tabRect(i));
        s.bildgroesse = QStringLiteral("%1x%2 tabs ").arg(t->iconSize().width()).arg(t->iconSize().height())
                        + plaetze.join(QLatin1Char(' '));
    } else if (auto *tw = qobject_cast<QTabWidget *>(w)) {
        s.index = QString::number(tw->currentIndex());
    } else if (auto *st = qobject_cast<QStackedWidget *>(w)) {
        s.index = QString::number(st->currentIndex());
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        s.text = g->title();
        if (g->isCheckable())
            s.haken = g->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    } else if (auto *sp = qobject_cast<QAbstractSpinBox *>(w)) {
        s.text = sp->text();
    } else if (auto *sl = qobject_cast<QAbstractSlider *>(w)) {
        s.index = QString::number(sl->value());
    } else if (auto *p = qobject_cast<QProgressBar *>(w)) {
        s.index = QString::number(p->value());
    } else if (auto *lw = qobject_cast<QListWidget *>(w)) {
        s.text = QStringLiteral("%1 items").arg(lw->count());
        s.index = QString::number(lw->currentRow());
    } else if (auto *pt = qobject_cast<QPlainTextEdit *>(w)) {
        s.text = pt->toPlainText();
    } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
        s.text = te->toPlainText();
    }
    // The program's status bars draw their panels themselves.
    if (auto *leiste = qobject_cast<TStatusleiste *>(w)) {
        QStringList panels;
        for (int i = 0; i < leiste->PanelAnzahl(); ++i)
            panels << QStringLiteral("%1 (%2)").arg(leiste->Text(i)).arg(leiste->Breite(i));
        s.text = panels.join(QLatin1Char('|'));
    }
    return s;
}

// The shown windows of the program: the two main windows and every shown dialog, table, kit or
// tool window (not menus, tips or Qt's own pop-ups).
inline std::vector<QWidget *> GezeigteFenster()
{
    std::vector<QWidget *> fenster;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const Qt::WindowType art = w->windowType();
        if (art == Qt::Popup || art == Qt::ToolTip || art == Qt::SplashScreen)
            continue;
        fenster.push_back(w);
    }
    return fenster;
}

// Every shown control of every shown window.
inline std::map<QString, TSteuerbild> Steuerbilder()
{
    std::map<QString, TSteuerbild> bilder;
    for (QWidget *fenster : GezeigteFenster()) {
        bilder[Steuerpfad(fenster)] = Steuerbild(fenster);
        for (QWidget *w : fenster->findChildren<QWidget *>()) {
            // A control without room shows nothing.
            if (w->window() != fenster || !w->isVisibleTo(fenster) || w->size().isEmpty())
                continue;
            // The line edit inside a combo box or spin box: its owner shows its text.
            if (qobject_cast<QLineEdit *>(w)
                && (qobject_cast<QComboBox *>(w->parent()) || qobject_cast<QAbstractSpinBox *>(w->parent())))
                continue;
            bilder[Steuerpfad(w)] = Steuerbild(w);
        }
    }
    return bilder;
}

// The graph window's picture as it is shown (no redraw forced): the fractal picture, the 3D
// plot, else the drawing.
inline QImage Grafikbild()
{
    if (!Graphik)
        return {};
    const int modul = Form1 ? Form1->TabSet1->currentIndex() : -1;
    if (modul == mFraktale && Graphik->Image1)
        return Graphik->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    if (modul == mRaummodul && Graphik->Rot3D1 && Graphik->Rot3D1->isVisible())
        return Graphik->Rot3D1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The surface chart of "Plot" with its side panel, as the window shows them: whatever
    // shows through the panel counts.
    if (modul == mFunktionen && Graphik->Plot3D1 && Graphik->Plot3D1->isVisible()) {
        QRect flaeche = Graphik->Plot3D1->geometry();
        if (QWidget *leiste = Graphik->findChild<QWidget *>(QStringLiteral("AktivBox3D")); leiste && leiste->isVisible())
            flaeche = flaeche.united(leiste->geometry());
        return Graphik->grab(flaeche).toImage().convertToFormat(QImage::Format_RGB32);
    }
    return Graphik->PaintBox1->Angezeigt().convertToFormat(QImage::Format_RGB32);
}

// Whether the difference at `pfad`, field `feld`, is allowed; the rule's text if so.
inline const TErlaubt *Erlaubnis(const std::vector<TErlaubt> &erlaubt, const QString &pfad, const QString &feld)
{
    for (const TErlaubt &e : erlaubt) {
        const QRegularExpression muster(QRegularExpression::anchoredPattern(e.pfad));
        if ((e.feld.isEmpty() || e.feld == feld) && muster.match(pfad).hasMatch())
            return &e;
    }
    return nullptr;
}

// The differences of two pictures that no rule allows, one line each: "path: field before ->
// after"; a control shown on one side only is "path (class): shown before, not after" (or the
// other way). Allowed differences are listed in `erlaubte` when given.
inline QStringList Programmunterschiede(const TProgrammbild &vorher, const TProgrammbild &nachher,
                                        const std::vector<TErlaubt> &erlaubt = {},
                                        QStringList *erlaubte = nullptr)
{
    QStringList anders;
    const auto melde = [&](const QString &pfad, const QString &feld, const QString &text) {
        if (const TErlaubt *e = Erlaubnis(erlaubt, pfad, feld)) {
            if (erlaubte)
                *erlaubte << text + QStringLiteral("  [allowed: ") + e->regel + QLatin1Char(']');
            return;
        }
        anders << text;
    };
    for (const auto &[pfad, a] : vorher.steuer) {
        const auto b = nachher.steuer.find(pfad);
        if (b == nachher.steuer.end()) {
            melde(pfad, QStringLiteral("shown"),
                  pfad + QStringLiteral(" (%1 at %2): shown before, not after").arg(a.klasse, a.platz));
            continue;
        }
        const auto fa = a.Felder(), fb = b->second.Felder();
        for (std::size_t i = 0; i < fa.size(); ++i)
            if (*fa[i].second != *fb[i].second)
                melde(pfad, QLatin1String(fa[i].first),
                      pfad + QStringLiteral(": %1 %2 -> %3").arg(QLatin1String(fa[i].first), *fa[i].second, *fb[i].second));
    }
    for (const auto &[pfad, b] : nachher.steuer)
        if (!vorher.steuer.count(pfad))
            melde(pfad, QStringLiteral("shown"),
                  pfad + QStringLiteral(" (%1 at %2): shown after, not before").arg(b.klasse, b.platz));
    if (vorher.bild != nachher.bild) {
        QString text = QStringLiteral("<picture>: pixels %1 -> %2").arg(Bildtext(vorher.bild), Bildtext(nachher.bild));
        if (vorher.bild.size() == nachher.bild.size() && !vorher.bild.isNull())
            text += QStringLiteral(" (%1 % of the pixels differ)").arg(100 * Abweichung(vorher.bild, nachher.bild), 0, 'g', 3);
        melde(QStringLiteral("<picture>"), QStringLiteral("pixels"), text);
    }
    if (vorher.bytes != nachher.bytes) {
        qsizetype i = 0;
        while (i < vorher.bytes.size() && i < nachher.bytes.size() && vorher.bytes[i] == nachher.bytes[i])
            ++i;
        QString text = QStringLiteral("<document>: bytes differ from byte %1 (sizes %2 / %3)")
                           .arg(i).arg(vorher.bytes.size()).arg(nachher.bytes.size());
        if (vorher.dokument && nachher.dokument)
            text += QStringLiteral(": ") + Dokumentunterschiede(*vorher.dokument, *nachher.dokument).join(QStringLiteral(", "));
        melde(QStringLiteral("<document>"), QStringLiteral("bytes"), text);
    }
    return anders;
}

// Open entries are differences known and not mended yet, listed beside the rules with a rule
// text that starts "not mended yet" or "open:".
inline bool IstOffen(const TErlaubt &e)
{
    return e.regel.startsWith(QLatin1String("not mended yet")) || e.regel.startsWith(QLatin1String("open:"));
}

// Notes the open entries of `offen` that allowed a line of `erlaubte` (as Programmunterschiede
// lists them) ...
inline void MerkeOffene(const std::vector<TErlaubt> &offen, const QStringList &erlaubte, QSet<QString> &gesehen)
{
    for (const TErlaubt &o : offen)
        for (const QString &zeile : erlaubte)
            if (zeile.endsWith(QStringLiteral("[allowed: ") + o.regel + QLatin1Char(']')))
                gesehen << o.regel;
}

// ... and reports each open entry that allowed none, so that it goes from its list.
inline void PruefeOffene(const std::vector<TErlaubt> &offen, const QSet<QString> &gesehen)
{
    for (const TErlaubt &o : offen)
        EXPECT_TRUE(gesehen.contains(o.regel)) << "no longer differs, take it off the list: " << o.regel.toStdString();
}

// The differences as a failure message: the first `hoechstens` lines and how many there are.
inline std::string Unterschiedstext(const QStringList &anders, qsizetype hoechstens = 80)
{
    QStringList zeilen = anders.mid(0, hoechstens);
    if (anders.size() > hoechstens)
        zeilen << QStringLiteral("... and %1 more").arg(anders.size() - hoechstens);
    return QStringLiteral("%1 differences:\n").arg(anders.size()).toStdString() + zeilen.join(QLatin1Char('\n')).toStdString();
}

// The program started as a user starts it, with the snapshot of it and the user's switches.
class Programmbildtest : public Programmstarttest
{
protected:
    void TearDown() override
    {
        VerbergeNebenfenster();
        if (Graphik && Praesentationsmodus)
            BeendePraesentation();
        Programmstarttest::TearDown();
        SetzeArbeitsflaeche(QRect());
        Praesentationsmodus = false;
    }

    // Starts the program on a screen with the work area `flaeche` (1600 x 1000: at 125 %), both
    // windows shown.
    void StarteAuf(const QRect &flaeche = QRect(0, 0, 1600, 1000))
    {
        StarteAufFlaeche(flaeche);
    }

    // Lets the program run until no fractal drawing waits or runs (bounded); whether it did.
    static bool ZeichnungFertig()
    {
        LaufeBis([] { return !FraktalzeichnungWartet(); });
        Laufe();
        return !FraktalzeichnungWartet();
    }

    // The snapshot. Saving leaves no trace: the document's name, the graph window's title and
    // the save entries are given back.
    TProgrammbild Schnappschuss()
    {
        Laufe();
        TProgrammbild p;
        p.steuer = Steuerbilder();
        p.bild = Grafikbild();
        const TDatei datei = Datei;
        const QString titel = Graphik->windowTitle();
        const bool speichern1 = Form1->Speichern1->isEnabled();
        const bool speichern2 = Graphik->Speichern2 && Graphik->Speichern2->isEnabled();
        const QString name = QStringLiteral("schnappschuss%1").arg(++schnappschuesse);
        p.bytes = Speichere(name);
        QFile::remove(Pfad(name) + QStringLiteral(".kv12"));
        p.dokument = std::make_shared<const TDokument>(Dokument);
        Datei = datei;
        Graphik->setWindowTitle(titel);
        Form1->Speichern1->setEnabled(speichern1);
        if (Graphik->Speichern2)
            Graphik->Speichern2->setEnabled(speichern2);
        return p;
    }

    // Checks that `nachher` equals `vorher` but for what `erlaubt` allows; an open entry of
    // `erlaubt` that allows nothing is reported.
    static void PruefeGleich(const TProgrammbild &vorher, const TProgrammbild &nachher, const std::string &wo,
                             const std::vector<TErlaubt> &erlaubt = {})
    {
        QStringList erlaubte;
        const QStringList anders = Programmunterschiede(vorher, nachher, erlaubt, &erlaubte);
        EXPECT_TRUE(anders.isEmpty()) << wo << ": " << Unterschiedstext(anders);
        std::vector<TErlaubt> offen;
        std::copy_if(erlaubt.begin(), erlaubt.end(), std::back_inserter(offen), IstOffen);
        QSet<QString> gesehen;
        MerkeOffene(offen, erlaubte, gesehen);
        PruefeOffene(offen, gesehen);
    }

    // The user's switches.
    // A click on the module tab `modul`; the reset question answered "Ja" when `ja`.
    static void KlickeModul(int modul, bool ja = false)
    {
        const auto frage = StelleResetFrage;
        if (ja)
            StelleResetFrage = [](const QString &) { return ModalJa; };
        Klicke(modul);
        StelleResetFrage = frage;
    }
    // A click on the main window's scale button ("100%" / "125%").
    static void SchalteSkala()
    {
        Form1->GroesserButton->click();
        Laufe();
    }
    // "Vollbild" on (the main window's button) and off (the strip's button that ends it).
    static void Vollbild(bool an)
    {
        QWidget *leiste = an ? static_cast<QWidget *>(Form1) : Graphik->CoolBar2;
        QToolButton *knopf = nullptr;
        for (const char *name : {"SpeedButton5", "MaxiB"})
            if (auto *k = leiste->findChild<QToolButton *>(QLatin1String(name)); k && k->isVisible() && !knopf)
                knopf = k;
        EXPECT_TRUE(knopf) << (an ? "no button \"Vollbild\"" : "no button that ends the full screen");
        if (knopf)
            knopf->click();
        Laufe();
    }

    // F11, typed into the window that has the keyboard: the docked main window, or the graph
    // window in full screen.
    static void F11()
    {
        const bool voll = Praesentationsmodus;
        DrueckeKuerzel(voll ? static_cast<QWidget *>(Graphik) : Form1, Qt::Key_F11, Qt::NoModifier);
        Laufe();
        ASSERT_NE(Praesentationsmodus, voll);
    }

    int schnappschuesse = 0;
};

} // namespace
