/*
 * Reads and writes line edits of the value table window by name, looking them up afresh on each
 * call so that no pointer is kept.
 */
#include "windows/value_table_texts.h"

#include "platform/control_lookup.h"
#include "shell/program_start.h"

#include <QLineEdit>

namespace {

QLineEdit *GibWertetabellenEdit(const char *name)
{
    QWidget *wertetabelle = GibFormular(QStringLiteral("Form2"));
    return GibElement<QLineEdit>(wertetabelle, name);
}

} // namespace

QString GibWertetabellenText(const char *name, const QString &standard)
{
    const QLineEdit *edit = GibWertetabellenEdit(name);
    // An edit that exists but is empty gives its empty text, not `standard`.
    return edit ? edit->text() : standard;
}

void SetzeWertetabellenText(const char *name, const QString &text)
{
    if (QLineEdit *edit = GibWertetabellenEdit(name))
        edit->setText(text);
}
