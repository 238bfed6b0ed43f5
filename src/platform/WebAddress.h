#pragma once

#include <QUrl>

/// Whether a text from outside may be fetched or shown: it names a host and reaches it by http or https.
inline bool isWebAddress(const QString &address)
{
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}
