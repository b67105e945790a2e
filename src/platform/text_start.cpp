#include "platform/text_start.h"

#include "platform/text_start_rule.h"
#include "platform/window_filter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>

namespace {

const char kVerbunden[] = "schulmathe_textanfang";

// The rule: watches every line edit and spin box from its first show. The control whose keys,
// input-method text or drop the application delivers now is remembered for the turn of the
// event loop: a write into its own edit that answers the input (a text put right while the
// user types) keeps the caret where Qt leaves it.
class TTextanfang : public TAnwendungsfilter
{
public:
    using TAnwendungsfilter::TAnwendungsfilter;

    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::Drop:
            if (ziel->isWidgetType())
                MerkeEingabe(static_cast<QWidget *>(ziel));
            break;
        case QEvent::Polish:
            if (auto *edit = qobject_cast<QLineEdit *>(ziel))
                Beobachte(edit);
            else if (auto *feld = qobject_cast<QAbstractSpinBox *>(ziel))
                Beobachte(feld);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void MerkeEingabe(QWidget *w)
    {
        eingabe_ = w;
        LoescheAmEnde();
    }

    // What this turn of the event loop marked is forgotten once it has run (what an input or
    // a write started runs before).
    void LoescheAmEnde()
    {
        if (loeschen_)
            return;
        loeschen_ = true;
        QTimer::singleShot(0, this, [this] {
            loeschen_ = false;
            eingabe_ = nullptr;
        });
    }

    // Whether the user's input goes to `edit` now: to the edit itself or to the spin box or
    // combo box it serves.
    bool InEingabe(const QLineEdit *edit) const
    {
        const QWidget *w = eingabe_;
        return w && (w == edit || w == edit->parentWidget());
    }

    // The control whose input the edit takes: the edit, or the spin box or combo box around it.
    static const QWidget *Traeger(const QLineEdit *edit)
    {
        QWidget *eltern = edit->parentWidget();
        if (qobject_cast<QAbstractSpinBox *>(eltern) || qobject_cast<QComboBox *>(eltern))
            return eltern;
        return edit;
    }

    // Whether the edit is the one the user works in: its window's focus.
    static bool Bearbeitet(const QLineEdit *edit)
    {
        const QWidget *traeger = Traeger(edit);
        return traeger->window()->focusWidget() == traeger || edit->window()->focusWidget() == edit;
    }

    // The edit the user types into now, when it is another one that shows the same text as
    // `edit`: `edit` is its twin, written as the user types.
    const QLineEdit *Zwilling(const QLineEdit *edit) const
    {
        const auto *eingabe = qobject_cast<const QLineEdit *>(eingabe_.data());
        return eingabe && eingabe != edit && eingabe->text() == edit->text() ? eingabe : nullptr;
    }

    // A text set from code: Qt has put the caret at its end and the edit is unmodified. A twin
    // of the edit the user types into shows the user's caret instead (the graph window's
    // equation follows the main window's, so a keypad that inserts at its caret writes where
    // the user stopped).
    void ZeigeAnfang(QLineEdit *edit) const
    {
        if (edit->isModified() || edit->hasSelectedText() || InEingabe(edit))
            return;
        const int stelle = Zwilling(edit) ? Zwilling(edit)->cursorPosition() : 0;
        if (edit->cursorPosition() != stelle)
            edit->setCursorPosition(stelle);
    }

    // The text changed: written by the program (the caret goes to the start) or typed. A caret
    // the program places afterwards stays (the function edits keep theirs at the end).
    void Geschrieben(QLineEdit *edit) { ZeigeAnfang(edit); }

    void Beobachte(QLineEdit *edit)
    {
        if (edit->property(kVerbunden).toBool())
            return;
        edit->setProperty(kVerbunden, true);
        // What was written before the edit was first shown.
        if (edit->cursorPosition() == edit->text().size() && !Bearbeitet(edit))
            ZeigeAnfang(edit);
        // A text the program writes silently shows its start too. A change handler that wrote
        // the text again has had the newer write seen already.
        HoereJedesSchreiben(edit, [regel = QPointer<TTextanfang>(this), edit](const QString &text) {
            if (regel && text == edit->text())
                regel->Geschrieben(edit);
        });
        // A write of the text the edit shows already: Qt puts the caret at its end all the same.
        HoereSchreibenAnsEnde(edit, [regel = QPointer<TTextanfang>(this), edit] {
            if (regel)
                regel->Geschrieben(edit);
        });
    }

    // A spin box writes its value into its edit with the edit's signals blocked; its own
    // signal says so.
    void Beobachte(QAbstractSpinBox *feld)
    {
        if (feld->property(kVerbunden).toBool())
            return;
        feld->setProperty(kVerbunden, true);
        const auto zeige = [this, feld] {
            if (auto *edit = feld->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
                ZeigeAnfang(edit);
        };
        if (auto *ganz = qobject_cast<QSpinBox *>(feld))
            connect(ganz, &QSpinBox::textChanged, this, zeige);
        else if (auto *dezimal = qobject_cast<QDoubleSpinBox *>(feld))
            connect(dezimal, &QDoubleSpinBox::textChanged, this, zeige);
    }

    QPointer<QWidget> eingabe_;
    bool loeschen_ = false;
};

QPointer<TTextanfang> regel;

} // namespace

namespace {

// The edit's text control, which every write passes; null for an edit without one.
QObject *Textsteuerung(const QLineEdit *edit)
{
    QObject *steuerung = nullptr;
    for (QObject *kind : edit->children())
        if (kind->inherits("QWidgetLineControl"))
            steuerung = kind;
    return steuerung;
}

} // namespace

TSchreibwaechter::TSchreibwaechter(QLineEdit *edit, std::function<void()> amEnde)
    : QObject(edit), edit_(edit), amEnde_(std::move(amEnde))
{
}

void TSchreibwaechter::SchreibenBeginnt()
{
    schreibt_ = true;
    // A write that neither changes the text nor moves the caret ends with its turn.
    QTimer::singleShot(0, this, [this] { schreibt_ = false; });
}

void TSchreibwaechter::CaretBewegt(int, int neu)
{
    // Only the write's own move counts: a caret placed afterwards stays where it is put.
    const bool ansEnde = schreibt_ && edit_ && neu == edit_->text().size();
    schreibt_ = false;
    if (ansEnde)
        amEnde_();
}

void TSchreibwaechter::TextGeaendert()
{
    // A write that changed the text is heard by its text signal.
    schreibt_ = false;
}

void HoereSchreibenAnsEnde(QLineEdit *edit, std::function<void()> amEnde)
{
    QObject *steuerung = Textsteuerung(edit);
    if (!steuerung)
        return;
    auto *waechter = new TSchreibwaechter(edit, std::move(amEnde));
    QObject::connect(steuerung, SIGNAL(resetInputContext()), waechter, SLOT(SchreibenBeginnt()));
    QObject::connect(steuerung, SIGNAL(textChanged(QString)), waechter, SLOT(TextGeaendert()));
    QObject::connect(steuerung, SIGNAL(cursorPositionChanged(int,int)), waechter, SLOT(CaretBewegt(int,int)));
}

void HoereJedesSchreiben(QLineEdit *edit, std::function<void(const QString &)> geschrieben)
{
    // Every write reaches the edit's text control, whose signal no blocker of the edit's own
    // signals stops. An edit without that control is heard through its own signal.
    QObject *steuerung = Textsteuerung(edit);
    auto *waechter = new TTextwaechter(edit, std::move(geschrieben));
    if (!steuerung
        || !QObject::connect(steuerung, SIGNAL(textChanged(QString)), waechter, SLOT(TextGeaendert(QString))))
        QObject::connect(edit, &QLineEdit::textChanged, waechter, &TTextwaechter::TextGeaendert);
}

void InstalliereTextanfang()
{
    if (!regel && qApp)
        regel = new TTextanfang(qApp);
}

bool TextanfangInstalliert()
{
    return regel;
}

void EntferneTextanfang()
{
    delete regel;
    // The edits watched so far are watched again by a new rule.
    for (QWidget *w : QApplication::allWidgets())
        w->setProperty(kVerbunden, QVariant());
}
