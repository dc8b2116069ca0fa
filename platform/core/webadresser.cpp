/*
 * Supplies the web addresses the program uses and builds a search address from one of them.
 * LaesWebAdresser starts from the defaults and replaces one only with a value that parses as a
 * full web address, so a bad settings file cannot leave an address empty.
 */
#include "platform/core/webadresser.h"

#include "platform/core/files.h"

#include <QFile>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace platform {

TWebAdresser LaesWebAdresser(const QString& optDir)
{
    TWebAdresser web;
    QByteArray bytes;
    try {
        // A few lines of addresses; anything else (too large, not a regular file) is not read.
        bytes = ReadWholeFile(optDir + "Internet.txt", 16 * 1024);
    } catch (const std::exception&) {
        return web;
    }
    const QStringList lines = QString::fromUtf8(bytes).split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // The first "=" splits the line, so an address may itself contain more of them.
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QUrl url(line.mid(eq + 1).trimmed(), QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
            continue;
        const QString value = url.toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash);
        // When a key occurs twice, the last accepted address holds.
        if (key.compare("Soegeside", Qt::CaseInsensitive) == 0)
            web.soegeSide = value;
        else if (key.compare("Hjemmeside", Qt::CaseInsensitive) == 0)
            web.hjemmeside = value;
    }
    return web;
}

QString SoegeAdresse(const QString& soegeSide, const QString& tekst)
{
    QUrl url(soegeSide);
    // Replaces whatever path soegeSide has, as setQuery below replaces its query.
    url.setPath("/search");
    QUrlQuery q;
    // Encode everything a query value could otherwise be changed by.
    q.addQueryItem("q", QString::fromLatin1(QUrl::toPercentEncoding(tekst)));
    // The text "a&b" is a%26b by now, and FullyEncoded keeps it so; decoded, the "&" would begin a
    // second query item.
    url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace platform
