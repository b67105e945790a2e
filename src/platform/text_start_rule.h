// The start rule's watcher of one line edit (text_start.cpp): its slot runs on every write of
// the edit's text, also on a write made while the edit's signals are blocked.
#pragma once

#include <QObject>

#include <functional>

class TTextwaechter : public QObject
{
    Q_OBJECT
public:
    TTextwaechter(QObject *eltern, std::function<void(const QString &)> geschrieben)
        : QObject(eltern), Geschrieben(std::move(geschrieben))
    {
    }

public slots:
    void TextGeaendert(const QString &text) { Geschrieben(text); }

private:
    std::function<void(const QString &)> Geschrieben;
};
