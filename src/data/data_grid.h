// The data grid of the module "Daten": three columns (row number, x, y), one fixed heading row
// and one fixed number column. The cells live in a model that keeps every row ever written, so
// rows hidden by a smaller row count come back when the grid grows again.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>

class TDatengittermodell : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Visible rows, the heading row included.
    int Zeilenzahl() const { return zeilen_; }
    void SetzeZeilenzahl(int zeilen);
    // Text of column 1 or 2 of any row, also beyond the visible ones; column 0 is the number.
    QString Zelle(int zeile, int spalte) const;
    void SetzeZelle(int zeile, int spalte, const QString &text);
    // Empties columns 1 and 2 of every stored row.
    void LeereWerte();

private:
    int zeilen_ = 21;
    std::vector<std::array<QString, 2>> zellen_;
};

// Paints the value cells banded by row and the fixed cells like a header. The cell being edited
// keeps its editor while its window has lost the keys to another one (a dialog a shortcut
// opened): once the window has them again, they come back to the cell with its text and caret,
// as to a text field. A move of the keys inside the window ends the editing as always.
class TDatengitterDelegat : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;
};

class TDatengitter : public QTableView
{
    Q_OBJECT
public:
    explicit TDatengitter(QWidget *parent = nullptr);

    int rowCount() const { return modell_->Zeilenzahl(); }
    void setRowCount(int zeilen) { modell_->SetzeZeilenzahl(zeilen); }
    int columnCount() const { return 3; }
    QString Zelle(int zeile, int spalte) const { return modell_->Zelle(zeile, spalte); }
    void SetzeZelle(int zeile, int spalte, const QString &text) { modell_->SetzeZelle(zeile, spalte, text); }
    void LeereWerte() { modell_->LeereWerte(); }
    // Row heights of every row, never lower than the grid's font needs (also after a new font).
    void SetzeZeilenhoehe(int hoehe);

signals:
    // A key was released in the grid or its cell editor; the typed text is already stored.
    void TasteLosgelassen();
    // Another cell became current (the previous editor has stored its text).
    void ZelleWirdGewaehlt();
    // A click on the heading of column 1 or 2.
    void KopfGeklickt(int spalte);

protected:
    // Tab and Shift+Tab go through the value cells only: x, y, the next row's x; the last
    // row's y wraps to the first row's x. No move ever lands on a heading or row number.
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers modifikatoren) override;
    // Typed letters never search the rows: they belong to the cell being edited.
    void keyboardSearch(const QString &) override {}
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class TDatengitterDelegat;
    TDatengittermodell *modell_;
    int zeilenhoehe_ = 0;
};
