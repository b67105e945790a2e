// The exception of a calculation that cannot be carried out with the arguments given (too few
// colours for a gradient, ...). The message is the text shown to the user.
#pragma once

#include <QString>

#include <stdexcept>

class EMathError : public std::runtime_error
{
public:
    explicit EMathError(const QString &meldung)
        : std::runtime_error(meldung.toStdString()), text(meldung)
    {
    }
    const QString &Meldung() const { return text; }

private:
    QString text;
};
