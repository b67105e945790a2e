// Common set-up of the shell tests: a temporary settings folder in place of the user's own,
// the German text table, and recorders in place of message boxes and the browser.
#pragma once

#include "platform/core/numbers.h"
#include "shell/document_hooks.h"
#include "shell/shell_routines.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// The settings, handlers and hooks set here are global and outlive a test, so SetUp and TearDown
// both reset them. A derived fixture that overrides these methods has to call this SetUp first and
// this TearDown last.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(temp.isValid());
        // The subfolder is only named here, not created, so a test begins without folder or file.
        ordner = temp.path() + QStringLiteral("/schulmathe");
        SetzeEinstellungsOrdner(ordner);
        // The handler writes into this object and must be removed in TearDown before meldungen is
        // destroyed.
        SetzeInfoAnzeige([this](const QString &caption, const QString &text) { meldungen.emplace_back(caption, text); });
        SetzeHilfeBasisAdresse(QString());
        Einstellungen = TEinstellungen();
        WaehleSprache(0);
        SchreibeDokumentNach = nullptr;
        SpeichereDokument = nullptr;
        BeendeProgramm = nullptr;
    }

    void TearDown() override
    {
        SetzeInfoAnzeige(nullptr);
        SetzeEinstellungsOrdner(QString());
        SetzeHilfeBasisAdresse(QString());
        SetDecimalSeparator(QLatin1Char(','));
        SchreibeDokumentNach = nullptr;
        SpeichereDokument = nullptr;
        BeendeProgramm = nullptr;
    }

    QString Pfad(const char *name) const { return ordner + QLatin1Char('/') + QLatin1String(name); }

    // A failed ASSERT leaves this helper but not the calling test, which goes on.
    void SchreibeDatei(const char *name, const QByteArray &inhalt) const
    {
        ASSERT_TRUE(QDir().mkpath(ordner));
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }

    // Gives an empty array for a missing file as well as for an empty one.
    QByteArray LiesDatei(const char *name) const
    {
        QFile f(Pfad(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    QTemporaryDir temp;
    QString ordner;
    std::vector<std::pair<QString, QString>> meldungen;
};
