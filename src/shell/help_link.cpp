/*
 * Checks an address for the http or https scheme and a host, then hands the parsed URL to a
 * replaceable opener or, when none is set, to the desktop services.
 */
#include "shell/help_link.h"

#include <QDesktopServices>

namespace {

std::function<void(const QUrl &)> &Oeffner()
{
    static std::function<void(const QUrl &)> oeffner;
    return oeffner;
}

} // namespace

bool IstWebAdresse(const QString &adresse)
{
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    // QUrl lowercases the scheme, so "HTTP" passes too, while "mailto" or a missing scheme fails.
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return url.isValid() && web && !url.host().isEmpty();
}

bool OeffneWebAdresse(const QString &adresse)
{
    if (!IstWebAdresse(adresse))
        return false;
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    if (Oeffner())
        Oeffner()(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

void SetzeAdressOeffner(std::function<void(const QUrl &)> oeffner)
{
    Oeffner() = std::move(oeffner);
}
