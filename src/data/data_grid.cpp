/*
 * Keeps a table of typed x and y texts and shows it in a view whose cell editor is open whenever a
 * value cell is current. The model stores the texts apart from the visible row count, so shrinking
 * the grid hides rows without losing them. The delegate paints the cells and ties each editor to
 * its own cell. The view writes the editor's text into the model at every key release and then
 * signals it, so a listener that reads the model finds what was just typed.
 */
#include "data/data_grid.h"

#include "data/data_sets.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

int TDatengittermodell::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : zeilen_;
}

int TDatengittermodell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TDatengittermodell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Row numbers are computed from the row and never stored; the corner above them stays blank.
    if (index.column() == 0)
        return index.row() > 0 ? QString::number(index.row()) : QString();
    return Zelle(index.row(), index.column());
}

bool TDatengittermodell::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0)
        return false;
    SetzeZelle(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags TDatengittermodell::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Heading and number cells can't be edited. currentChanged and the key release filter both
    // rely on this flag to tell value cells from fixed ones.
    if (index.row() == 0 || index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void TDatengittermodell::SetzeZeilenzahl(int zeilen)
{
    // The heading row always remains, so a request for 0 rows gives 1.
    zeilen = std::max(zeilen, 1);
    if (zeilen == zeilen_)
        return;
    // The count must change between the begin and end calls, or the view's rows go out of step.
    // Going from 21 to 31 inserts rows 21 to 30, going back removes the same ones. The stored
    // texts aren't touched.
    if (zeilen > zeilen_) {
        beginInsertRows({}, zeilen_, zeilen - 1);
        zeilen_ = zeilen;
        endInsertRows();
    } else {
        beginRemoveRows({}, zeilen, zeilen_ - 1);
        zeilen_ = zeilen;
        endRemoveRows();
    }
}

QString TDatengittermodell::Zelle(int zeile, int spalte) const
{
    if (spalte == 0)
        return zeile > 0 ? QString::number(zeile) : QString();
    if (zeile < 0 || spalte > 2 || size_t(zeile) >= zellen_.size())
        return {};
    return zellen_[size_t(zeile)][size_t(spalte - 1)];
}

void TDatengittermodell::SetzeZelle(int zeile, int spalte, const QString &text)
{
    if (zeile < 0 || spalte < 1 || spalte > 2)
        return;
    // The store grows only for real text; blanking a row beyond it changes nothing, since missing
    // rows read as empty.
    if (size_t(zeile) >= zellen_.size()) {
        if (text.isEmpty())
            return;
        zellen_.resize(size_t(zeile) + 1);
    }
    QString &zelle = zellen_[size_t(zeile)][size_t(spalte - 1)];
    // Equal text ends here, so the release of an arrow or shift key raises no change signal.
    if (zelle == text)
        return;
    zelle = text;
    // A hidden row has no valid index, so it's stored without a signal.
    if (zeile < zeilen_)
        emit dataChanged(index(zeile, spalte), index(zeile, spalte));
}

void TDatengittermodell::LeereWerte()
{
    // Row 0 goes too, so callers must write the headings again. The row count stays as it was.
    beginResetModel();
    zellen_.clear();
    endResetModel();
}

void TDatengitterDelegat::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const QRect r = option.rect;
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    if (index.row() == 0 || index.column() == 0) {
        painter->fillRect(r, option.palette.button());
        painter->setPen(option.palette.buttonText().color());
    } else {
        // Rows cycle through four colours: row 1 takes entry 1, row 4 takes entry 0 again.
        const TColor farbe = kDatenzeilenfarben[size_t(index.row() % 4)];
        painter->fillRect(r, QColor(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe)));
        painter->setPen(Qt::black);
    }
    painter->setFont(option.font);
    painter->drawText(r.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

QWidget *TDatengitterDelegat::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    // The cell the editor writes into on a key release.
    edit->setProperty("zeile", index.row());
    edit->setProperty("spalte", index.column());
    // The constructor of the grid makes itself the delegate's parent. Without this filter a typed
    // text would reach the model only when the editing ends.
    if (auto *gitter = qobject_cast<TDatengitter *>(this->parent()))
        edit->installEventFilter(gitter);
    return edit;
}

bool TDatengitterDelegat::eventFilter(QObject *editor, QEvent *event)
{
    // The keys left the window (another window took them, whatever the reason Qt gives), or
    // moved while a box is open, where the user cannot have moved them: the editor stays the
    // window's focused control, which Qt gives them back.
    if (event->type() == QEvent::FocusOut) {
        const QWidget *neu = QApplication::focusWidget();
        const auto *feld = static_cast<QWidget *>(editor);
        // Returning false still lets the editor handle the event but skips the base class, which
        // would store the text and close the editor.
        if (!neu || neu->window() != feld->window() || QApplication::activeModalWidget())
            return false;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

TDatengitter::TDatengitter(QWidget *parent) : QTableView(parent), modell_(new TDatengittermodell(this))
{
    setModel(modell_);
    setItemDelegate(new TDatengitterDelegat(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
}

void TDatengitter::SetzeZeilenhoehe(int hoehe)
{
    // The wished height is kept before it's raised, so a font change starts from it again: a wish
    // of 12 with a font 16 high gives 20, with a font 8 high it gives 12.
    zeilenhoehe_ = hoehe;
    // Never lower than the font needs, so the texts stay readable.
    hoehe = std::max(hoehe, fontMetrics().height() + 4);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(hoehe);
}

QModelIndex TDatengitter::moveCursor(CursorAction aktion, Qt::KeyboardModifiers modifikatoren)
{
    // With the heading row alone there is no cell to go to.
    const int letzte = rowCount() - 1;
    if (letzte < 1)
        return {};
    if (aktion == MoveNext || aktion == MovePrevious) {
        const QModelIndex aktuell = currentIndex();
        int zeile = aktuell.isValid() ? std::clamp(aktuell.row(), 1, letzte) : 1;
        // Without a current cell, Tab starts at x of row 1 and Shift+Tab at y of the last row.
        int spalte = aktuell.isValid() ? aktuell.column() : 0;
        if (aktion == MoveNext) {
            if (spalte < 1) {
                spalte = 1;
            } else if (spalte == 1) {
                spalte = 2;
            } else {
                spalte = 1;
                zeile = zeile < letzte ? zeile + 1 : 1;
            }
        } else if (spalte == 2) {
            spalte = 1;
        } else {
            spalte = 2;
            zeile = zeile > 1 ? zeile - 1 : letzte;
        }
        return modell_->index(zeile, spalte);
    }
    const QModelIndex ziel = QTableView::moveCursor(aktion, modifikatoren);
    if (!ziel.isValid())
        return ziel;
    // Arrow and page keys are pulled back into the value cells: up from row 1 stays in row 1, left
    // from x stays in x.
    return modell_->index(std::clamp(ziel.row(), 1, letzte), std::max(ziel.column(), 1));
}

void TDatengitter::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // A height of 0 means that none has been set, and the rows keep Qt's default.
    if (event->type() == QEvent::FontChange && zeilenhoehe_ > 0)
        SetzeZeilenhoehe(zeilenhoehe_);
}

void TDatengitter::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    emit TasteLosgelassen();
}

bool TDatengitter::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        if (auto *edit = qobject_cast<QLineEdit *>(objekt)) {
            // Into the editor's own cell: a release after Tab may reach the editor left.
            const QModelIndex zelle = modell_->index(edit->property("zeile").toInt(), edit->property("spalte").toInt());
            // The index is invalid when the editor's row has been hidden meanwhile, and then
            // nothing is written.
            if (zelle.isValid() && (zelle.flags() & Qt::ItemIsEditable))
                modell_->SetzeZelle(zelle.row(), zelle.column(), edit->text());
            emit TasteLosgelassen();
        }
    }
    return QTableView::eventFilter(objekt, event);
}

void TDatengitter::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.row() == 0 && index.column() > 0)
        emit KopfGeklickt(index.column());
    QTableView::mousePressEvent(event);
}

void TDatengitter::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Sent before the new editor opens, so texts that a slot rewrites are already in the model
    // when the editor reads its cell.
    emit ZelleWirdGewaehlt();
    // The editor is always shown in a value cell.
    if (current.isValid() && (current.flags() & Qt::ItemIsEditable) && state() != EditingState)
        edit(current);
}
