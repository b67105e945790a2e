// The watchers of one line edit's writes (text_start.cpp): a slot runs on every write of the
// edit's text, also on a write made while the edit's signals are blocked. The start rule and
// the fitting of read-only fields (text_fit.cpp) hear the edits through them.
#pragma once

#include <QObject>
#include <QPointer>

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

// From now on `amEnde` runs whenever a write into `edit` moves the caret to the end of its
// text. Qt does so also when the text written is the one the edit shows already, a write that
// changes no text and so runs no text signal: the edit's text control begins every write by
// resetting the input method, and the first caret move after that belongs to the write.
void HoereSchreibenAnsEnde(QLineEdit *edit, std::function<void()> amEnde);

class TSchreibwaechter : public QObject
{
    Q_OBJECT
public:
    TSchreibwaechter(QLineEdit *edit, std::function<void()> amEnde);

public slots:
    void SchreibenBeginnt();
    void CaretBewegt(int alt, int neu);
    void TextGeaendert();

private:
    QPointer<QLineEdit> edit_;
    std::function<void()> amEnde_;
    bool schreibt_ = false;
};
