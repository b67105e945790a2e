// Opening help pages and other web addresses in the user's browser. Only http and https
// addresses are opened, through the desktop services, never through a shell.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Whether `adresse` is an http or https address with a host.
bool IstWebAdresse(const QString &adresse);

// Opens `adresse` when it is an http or https address with a host; returns whether it was
// handed on.
bool OeffneWebAdresse(const QString &adresse);

// Replaces the opener (an empty function restores the desktop services); for tests.
void SetzeAdressOeffner(std::function<void(const QUrl &)> oeffner);
