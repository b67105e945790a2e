// The vertical module tab set of the main window and of the graph window: seven tabs
// "Funktionen" .. "Fraktale", the selected tab painted in its module's colour.
#pragma once

#include <QTabBar>

class TModulTabSet : public QTabBar
{
    Q_OBJECT
public:
    explicit TModulTabSet(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    QSize tabSizeHint(int index) const override;
};
