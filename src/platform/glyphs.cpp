#include "platform/glyphs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

static void RegistriereGlyphen()
{
    static const bool registriert = [] {
        Q_INIT_RESOURCE(glyphs);
        return true;
    }();
    (void)registriert;
}

namespace {

QString Glyphendatei(const QString &name)
{
    return QStringLiteral(":/glyphs/%1.svg").arg(name);
}

// One glyph file, parsed once, with the pictures drawn from it so far (by size and mode).
struct TGlyphenquelle
{
    explicit TGlyphenquelle(const QString &datei) : zeichner(datei) {}
    QSvgRenderer zeichner;
    QHash<QPair<QSize, int>, QPixmap> bilder;
};

// Draws one SVG file at the size asked for; the parsed file and its pictures are shared
// between the copies that QIcon makes of its engine and between the buttons that show it.
class TGlyphenMaschine : public QIconEngine
{
public:
    explicit TGlyphenMaschine(std::shared_ptr<TGlyphenquelle> quelle) : quelle_(std::move(quelle)) {}

    QSize actualSize(const QSize &groesse, QIcon::Mode, QIcon::State) override
    {
        return quelle_->zeichner.defaultSize().scaled(groesse, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        const QSize ist = actualSize(groesse, modus, zustand);
        if (ist.isEmpty())
            return {};
        const QPair<QSize, int> schluessel(ist, int(modus));
        if (const auto it = quelle_->bilder.constFind(schluessel); it != quelle_->bilder.cend())
            return *it;
        QImage bild(ist, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        quelle_->zeichner.render(&maler, QRectF(QPointF(0, 0), QSizeF(ist)));
        maler.end();
        if (modus == QIcon::Disabled)
            Ausgrauen(bild);
        QPixmap fertig = QPixmap::fromImage(bild);
        // Buttons ask for a few sizes; a print at odd sizes does not fill the memory.
        if (quelle_->bilder.size() < 16)
            quelle_->bilder.insert(schluessel, fertig);
        return fertig;
    }

    void paint(QPainter *maler, const QRect &rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        const qreal faktor = maler->device() ? maler->device()->devicePixelRatioF() : 1.0;
        QPixmap bild = pixmap(rechteck.size() * faktor, modus, zustand);
        bild.setDevicePixelRatio(faktor);
        const QSize ist = bild.deviceIndependentSize().toSize();
        maler->drawPixmap(QRect(rechteck.topLeft() + QPoint((rechteck.width() - ist.width()) / 2,
                                                          (rechteck.height() - ist.height()) / 2),
                                ist),
                          bild);
    }

    QIconEngine *clone() const override { return new TGlyphenMaschine(quelle_); }
    QString key() const override { return QStringLiteral("TGlyphenMaschine"); }
    bool isNull() override { return !quelle_->zeichner.isValid(); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {quelle_->zeichner.defaultSize()}; }

private:
    // A disabled button's picture: grey and half transparent.
    static void Ausgrauen(QImage &bild)
    {
        bild = bild.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < bild.height(); ++y) {
            auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
            for (int x = 0; x < bild.width(); ++x) {
                const int grau = 96 + qGray(zeile[x]) / 2;
                zeile[x] = qRgba(grau, grau, grau, qAlpha(zeile[x]) / 2);
            }
        }
    }

    std::shared_ptr<TGlyphenquelle> quelle_;
};

const char *const kBild = "glyphenBild"; // the glyph's own size, which the button's is fitted from

// The glyph's size on a button `knopfhoehe` high (0: not known yet): 16 pixels high, or what
// the button has room for inside its frame, in the picture's proportions.
QSize Eingepasst(const QSize &bild, int knopfhoehe)
{
    const int hoehe = knopfhoehe > 0 ? std::clamp(knopfhoehe - 4, 8, 16) : 16;
    return {std::max(1, int(std::lround(qreal(bild.width()) * hoehe / std::max(1, bild.height())))), hoehe};
}

// Keeps the glyph of a button fitted to the button's height: 16 pixels high, or what a lower
// button has room for. The size follows the height alone, so a button shows the glyph a start
// at the scale it has shows, however often the scale was switched before.
class TGlyphenWaechter : public QObject
{
public:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Resize)
            if (auto *knopf = qobject_cast<QAbstractButton *>(objekt))
                Anpassen(knopf);
        return false;
    }

    static void Anpassen(QAbstractButton *knopf)
    {
        const QSize bild = knopf->property(kBild).toSize();
        if (bild.isEmpty() || knopf->height() <= 0)
            return;
        knopf->setIconSize(Eingepasst(bild, knopf->height()));
    }
};

TGlyphenWaechter &Waechter()
{
    static TGlyphenWaechter waechter;
    return waechter;
}

const char *const kGlyphenname = "glyphenName";  // the glyph a button got from a table

struct TGlyphentabelle
{
    const QMetaObject *fensterklasse;
    std::span<const TKnopfglyphe> zeilen;
};

std::vector<TGlyphentabelle> &Glyphentabellen()
{
    static std::vector<TGlyphentabelle> tabellen;
    return tabellen;
}

// Watches every widget of the program for its first polish or show and gives a button named
// in a registered table its glyph.
class TTabellenWaechter : public QObject
{
public:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::Polish && ereignis->type() != QEvent::Show)
            return false;
        auto *knopf = qobject_cast<QAbstractButton *>(objekt);
        if (!knopf || knopf->objectName().isEmpty())
            return false;
        const QWidget *fenster = knopf->window();
        for (const TGlyphentabelle &tabelle : Glyphentabellen()) {
            if (!fenster->metaObject()->inherits(tabelle.fensterklasse))
                continue;
            for (const TKnopfglyphe &zeile : tabelle.zeilen)
                if (knopf->objectName() == QLatin1String(zeile.knopf)) {
                    const QString name = QLatin1String(zeile.glyphe);
                    if (knopf->property(kGlyphenname).toString() != name && SetzeGlyphe(knopf, name, zeile.text))
                        knopf->setProperty(kGlyphenname, name);
                    return false;
                }
        }
        return false;
    }
};

} // namespace

QIcon GibGlyphe(const QString &name)
{
    // Each file is read and parsed once; a name without a usable file stays a null icon.
    // (Never destroyed: its pictures must not be freed after the application object.)
    static auto &quellen = *new QHash<QString, std::shared_ptr<TGlyphenquelle>>;
    auto it = quellen.find(name);
    if (it == quellen.end()) {
        RegistriereGlyphen();
        std::shared_ptr<TGlyphenquelle> quelle;
        if (QFile::exists(Glyphendatei(name))) {
            quelle = std::make_shared<TGlyphenquelle>(Glyphendatei(name));
            if (!quelle->zeichner.isValid() || quelle->zeichner.defaultSize().isEmpty())
                quelle.reset();
        }
        it = quellen.insert(name, std::move(quelle));
    }
    if (!*it)
        return {};
    return QIcon(new TGlyphenMaschine(*it));
}

bool SetzeGlyphe(QAbstractButton *knopf, const QString &name, TGlyphenText text)
{
    if (!knopf)
        return false;
    const QIcon glyphe = GibGlyphe(name);
    if (glyphe.isNull())
        return false;
    // A button not placed yet has Qt's default size: the glyph is fitted once it is placed.
    const int knopfhoehe = knopf->testAttribute(Qt::WA_Resized) ? knopf->height() : 0;
    const QSize bild = glyphe.availableSizes().value(0);
    knopf->setIcon(glyphe);
    knopf->setIconSize(Eingepasst(bild, knopfhoehe));
    knopf->setProperty(kBild, bild);
    if (auto *werkzeug = qobject_cast<QToolButton *>(knopf))
        werkzeug->setToolButtonStyle(text == TGlyphenText::Ohne ? Qt::ToolButtonIconOnly
                                                                 : Qt::ToolButtonTextBesideIcon);
    if (text == TGlyphenText::Ohne)
        knopf->setText(QString());
    knopf->removeEventFilter(&Waechter());
    knopf->installEventFilter(&Waechter());
    return true;
}

void SetzeGlyphenBeimZeigen(const QMetaObject &fensterklasse, std::span<const TKnopfglyphe> tabelle)
{
    static TTabellenWaechter waechter;
    auto *programm = QCoreApplication::instance();
    if (!programm)
        return;
    auto &tabellen = Glyphentabellen();
    for (const TGlyphentabelle &t : tabellen)
        if (t.fensterklasse == &fensterklasse && t.zeilen.data() == tabelle.data())
            return;
    tabellen.push_back({&fensterklasse, tabelle});
    if (tabellen.size() == 1)
        programm->installEventFilter(&waechter);
}
