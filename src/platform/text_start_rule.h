// The watcher of one line edit's writes (text_start.cpp): its slot runs on every write of the
// edit's text, also on a write made while the edit's signals are blocked. The start rule and
// the fitting of read-only fields (text_fit.cpp) hear the edits through it.
#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// From now on `geschrieben` runs with the new text whenever `edit`'s text changes, whoever
// writes it and whether or not the edit's own signals are blocked.
void HoereJedesSchreiben(QLineEdit *edit, std::function<void(const QString &)> geschrieben);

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
