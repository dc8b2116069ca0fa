/*
 * Turns the room's kept state into bytes and back, and reads or writes them in the directory the
 * caller names. GemSal passes the state through SkrivSal to the disk; HentSal reads the file and
 * lets LaesSal check it, so a caller gets a whole state or nothing. SkrivSal and LaesSal must go
 * through the fields in the same order, since the stream holds no field names. LaesPort and
 * StillingCsv stand apart from that path.
 */
#include "salen/core/salfil.h"

#include "platform/core/files.h"
#include "salen/core/graenser.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QFile>

namespace salen {

namespace {

const QByteArray kHoved = QByteArrayLiteral("Nifelt salen\n");
constexpr qint32 kVersion = 1;

void Skriv(QDataStream& out, const std::map<int, TStemme>& stemmer)
{
    out << qint32(stemmer.size());
    for (const auto& [id, s] : stemmer)
        out << qint32(id) << qint32(s);
}

// Reads what Skriv wrote. A guest has at most one vote, so n cannot pass gaester. A read past the
// end leaves s at 0, which is TStemme::Ingen and is refused, so a cut stream stops at the first
// missing vote.
bool Laes(QDataStream& in, std::map<int, TStemme>& stemmer, int gaester)
{
    qint32 n = 0;
    in >> n;
    if (n < 0 || n > gaester)
        return false;
    for (qint32 i = 0; i < n; ++i) {
        qint32 id = 0, s = 0;
        in >> id >> s;
        if (id < 0 || id >= gaester || (s != qint32(TStemme::Enig) && s != qint32(TStemme::Uenig)))
            return false;
        stemmer[id] = TStemme(s);
    }
    return true;
}

} // namespace

QString SalSti(const QString& optDir)
{
    return optDir + u'/' + kSalFil;
}

QByteArray SkrivSal(const TSalTilstand& t)
{
    QByteArray krop;
    QDataStream out(&krop, QIODevice::WriteOnly);
    // Pinned, and the same in LaesSal, so that a later Qt still lays out the values alike.
    out.setVersion(QDataStream::Qt_6_4);
    out << kVersion << t.kode << quint16(t.port) << qint32(t.gaester.size());
    // A guest's id is the place in this list, and votes and winners refer to it, so guests put out
    // are written too; leaving one out would shift the ids after it.
    for (const TGaest& g : t.gaester)
        out << g.navn << g.token << qint32(g.rolle) << qint32(g.point) << g.udsmidt;
    out << t.aabenNoegle;
    Skriv(out, t.stemmer);
    out << qint32(t.historik.size());
    for (const TSalDom& d : t.historik) {
        out << d.noegle;
        Skriv(out, d.stemmer);
        out << qint32(d.vindere.size());
        for (int id : d.vindere)
            out << qint32(id);
    }
    return kHoved + krop + QCryptographicHash::hash(kHoved + krop, QCryptographicHash::Sha256);
}

std::optional<TSalTilstand> LaesSal(const QByteArray& bytes)
{
    const int digest = 32;
    // The header is 13 bytes and the digest 32, so anything under 45 bytes is refused before the
    // digest is split off.
    if (bytes.size() < kHoved.size() + digest || !bytes.startsWith(kHoved))
        return std::nullopt;
    const QByteArray indhold = bytes.left(bytes.size() - digest);
    if (QCryptographicHash::hash(indhold, QCryptographicHash::Sha256) != bytes.right(digest))
        return std::nullopt;
    QDataStream in(indhold.mid(kHoved.size()));
    in.setVersion(QDataStream::Qt_6_4);
    TSalTilstand t;
    qint32 version = 0, n = 0;
    quint16 port = 0;
    in >> version >> t.kode >> port >> n;
    if (version != kVersion || t.kode.size() != 4 || n < 0 || n > 100000)
        return std::nullopt;
    t.port = port;
    for (qint32 i = 0; i < n; ++i) {
        TGaest g;
        qint32 rolle = 0, point = 0;
        in >> g.navn >> g.token >> rolle >> point >> g.udsmidt;
        if (!TSal::GyldigtNavn(g.navn) || g.token.size() != kTokenBytes || rolle < qint32(TRolle::Gaest) || rolle > qint32(TRolle::Deltager2) || point < 0)
            return std::nullopt;
        g.point = point;
        g.rolle = TRolle(rolle);
        t.gaester.push_back(std::move(g));
    }
    in >> t.aabenNoegle;
    if (!Laes(in, t.stemmer, n))
        return std::nullopt;
    qint32 h = 0;
    in >> h;
    if (h < 0 || h > 1000)
        return std::nullopt;
    for (qint32 i = 0; i < h; ++i) {
        TSalDom d;
        in >> d.noegle;
        if (!Laes(in, d.stemmer, n))
            return std::nullopt;
        qint32 v = 0;
        in >> v;
        if (v < 0 || v > n)
            return std::nullopt;
        for (qint32 j = 0; j < v; ++j) {
            qint32 id = 0;
            in >> id;
            if (id < 0 || id >= n)
                return std::nullopt;
            d.vindere.push_back(id);
        }
        t.historik.push_back(std::move(d));
    }
    // The stream keeps its first error while later reads give zeros, so one test here covers all
    // the reads above. Bytes left over also refuse the file.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return t;
}

void GemSal(const QString& optDir, const TSalTilstand& t)
{
    platform::WriteWholeFileAtomic(SalSti(optDir), SkrivSal(t));
}

std::optional<TSalTilstand> HentSal(const QString& optDir)
{
    QFile f(SalSti(optDir));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file over 4 MiB is cut here, and LaesSal then refuses it because the digest no longer
    // matches.
    return LaesSal(f.read(4 * 1024 * 1024));
}

void FjernSal(const QString& optDir)
{
    QFile::remove(SalSti(optDir));
}

quint16 LaesPort(const QString& optDir)
{
    QFile f(optDir + u'/' + kSalIndstillinger);
    if (!f.open(QIODevice::ReadOnly))
        return kStandardPort;
    bool ok = false;
    // An empty line fails the conversion and leaves ok false. "9000" gives 9000; "80" is under
    // 1024 and gives kStandardPort.
    const uint port = QString::fromUtf8(f.readLine(64)).trimmed().toUInt(&ok);
    if (!ok || port < 1024 || port > 65535)
        return kStandardPort;
    return quint16(port);
}

QByteArray StillingCsv(const TSal& sal)
{
    auto felt = [](QString s) {
        // A spreadsheet program takes a field beginning with one of these for a formula.
        if (!s.isEmpty() && QStringLiteral("=+-@").contains(s.front()))
            s.prepend(u'\'');
        // Quoting comes after the apostrophe, which so lands inside the quotes: =a;b becomes
        // "'=a;b".
        if (s.contains(u';') || s.contains(u'"') || s.contains(u'\n') || s.contains(u'\r'))
            s = u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
        return s;
    };
    QString csv = QStringLiteral("Plads;Navn;Point\r\n");
    for (const TPlacering& p : sal.Stilling())
        csv += QString::number(p.plads) + u';' + felt(p.navn) + u';' + QString::number(p.point) + QStringLiteral("\r\n");
    return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}

} // namespace salen
