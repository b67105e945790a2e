/*
 * Builds the box that tells the user a metafile copy has succeeded and how to set the picture's
 * width in a word processor. The constructor creates the child widgets at fixed places and
 * publishes the dialog in BestaetigungDlgT, through which the export code finds it. For each copy
 * the caller first passes the width line to SetzeBreitenzeile and then runs the dialog modally; OK
 * hides the markup panel again and ends it with ModalJa.
 */
#include "export/metafile_tips_dialog.h"

#include "platform/control_kit.h"
#include "shell/confirm_dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

// Null until a dialog has been constructed, so users test it first. The constructor sets it, not
// the factory.
TBestaetigungDlgT *BestaetigungDlgT = nullptr;

namespace {

// The example of the markup tips; the same in every language.
constexpr char kBeispielMarkup[] = "x<h>2</h> + a<t>1</t>";

// The text is decoded as UTF-8, which keeps the umlauts of the literals; the object name is plain
// Latin-1.
QLabel *Text(QWidget *eltern, const char *name, QRect ort, const char *text)
{
    auto *label = NeuesElement<QLabel>(eltern, QLatin1String(name), ort, QString::fromUtf8(text));
    label->setWordWrap(true);
    // The tips show the caption markup itself ("<h> ... </h>"), never rendered.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TBestaetigungDlgT::TBestaetigungDlgT(QWidget *parent)
    : TKleinerDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    BestaetigungDlgT = this;
    setObjectName(QStringLiteral("BestaetigungDlgT"));
    setWindowTitle(QStringLiteral("Information und Tipps"));
    // The children have absolute rectangles and no layout, so a resizable window would not move
    // them along.
    setFixedSize(480, 390);

    Panel1 = NeuesElement<QFrame>(this, QStringLiteral("Panel1"), QRect(8, 8, 464, 92));
    Panel1->setAutoFillBackground(true);
    // QLabel is itself a QFrame, so the rule names the object: a bare QFrame rule would also
    // restyle the labels inside the panel.
    Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: white; }"));
    Label1 = Text(Panel1, "Label1", {12, 8, 440, 20},
                  "Die Grafik wurde als Metadatei in die Zwischenablage kopiert.");
    Label2 = Text(Panel1, "Label2", {12, 30, 440, 20},
                  "Tipps zum Einfügen der Grafik und Anpassen der Größe");
    Label3 = Text(Panel1, "Label3", {12, 50, 440, 20},
                  "Wie füge ich die Grafik in meine Textverarbeitung ein?");
    Label5 = Text(Panel1, "Label5", {12, 70, 440, 20},
                  "Wie stelle ich die richtige Größe der Grafik ein?");

    PageControl1 = NeuesElement<QTabWidget>(this, QStringLiteral("PageControl1"), QRect(8, 106, 464, 236));
    // Created without a parent because addTab takes ownership of the page.
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(seite, QStringLiteral("Textverarbeitung"));
    Schritte = Text(seite, "Schritte", {10, 8, 440, 150},
                    "1. Setzen Sie den Cursor an die Stelle des Dokuments, an der die Grafik "
                    "stehen soll.\n"
                    "2. Fügen Sie die Grafik ein (Strg+V oder \"Bearbeiten\" - \"Einfügen\").\n"
                    "3. Öffnen Sie mit der rechten Maustaste die Eigenschaften der Grafik "
                    "(\"Grafik formatieren\", \"Bild\" oder \"Eigenschaften\").\n"
                    "4. Stellen Sie auf der Seite \"Größe\" oder \"Typ\" die Breite ein, "
                    "das Seitenverhältnis bleibt erhalten:");
    // Holds a line without a number until SetzeBreitenzeile fills it in before the dialog is
    // shown.
    Label4 = Text(seite, "Label4", {30, 164, 400, 20}, "Breite: cm");
    Label38 = Text(seite, "Label38", {30, 184, 400, 20}, "Breite");
    Label38->hide(); // one sheet now shows the width line once

    // The caption markup tips, hidden as designed; shown, they cover the word-processor steps.
    Panel2 = NeuesElement<QFrame>(this, QStringLiteral("Panel2"), QRect(8, 106, 464, 236));
    Panel2->setAutoFillBackground(true);
    // Panel2 has the same rectangle as PageControl1, so it must lie on top to cover the steps when
    // shown.
    Panel2->raise();
    Label44 = Text(Panel2, "Label44", {10, 8, 440, 20}, "Hoch- oder tiefgestellter Text");
    Label55 = Text(Panel2, "Label55", {10, 30, 200, 20}, "Formatierung");
    Label50 = Text(Panel2, "Label50", {10, 52, 440, 20}, "<h>  Text hochgestellt  </h>");
    Label60 = Text(Panel2, "Label60", {10, 74, 440, 20}, "<t>  Text tiefgestellt  </t>");
    Label47 = Text(Panel2, "Label47", {10, 96, 440, 20}, "Anzeige");
    Label51 = Text(Panel2, "Label51", {10, 118, 440, 20},
                   "<hh>  hochgestellter Text nochmal hochgestellt  </hh>");
    Label56 = Text(Panel2, "Label56", {10, 140, 440, 20},
                   "<ht>  hochgestellter Text tiefgestellt  </ht>");
    Label45 = Text(Panel2, "Label45", {10, 162, 440, 20}, "Beispiel");
    // The example under its heading (which the labelling writes): the text as typed and, on
    // its right, what the drawing shows of it.
    BeispielMarkup = Text(Panel2, "BeispielMarkup", {30, 186, 200, 22}, kBeispielMarkup);
    // Created empty because Text sets plain text; the format is switched to rich text before the
    // real content is set.
    BeispielAnzeige = Text(Panel2, "BeispielAnzeige", {240, 184, 200, 26}, "");
    BeispielAnzeige->setTextFormat(Qt::RichText);
    BeispielAnzeige->setText(QStringLiteral("\u2192&nbsp;&nbsp;x<sup>2</sup> + a<sub>1</sub>"));
    Panel2->hide();

    // Centred by hand: (480 - 96) / 2 = 192.
    OKBtn = NeuesElement<QPushButton>(this, QStringLiteral("OKBtn"), QRect(192, 352, 96, 28), QStringLiteral("OK"));
    OKBtn->setDefault(true);
    // The markup tips are shown for the label dialog only: the next copy shows the steps.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        Panel2->hide();
        done(ModalJa);
    });
}

// Replaces the whole text of both labels, so the line must arrive complete with caption, number
// and unit. The hidden Label38 is kept in step with Label4.
void TBestaetigungDlgT::SetzeBreitenzeile(const QString &zeile)
{
    Label4->setText(zeile);
    Label38->setText(zeile);
}

QWidget *ErzeugeBestaetigungDlgT()
{
    return new TBestaetigungDlgT;
}
