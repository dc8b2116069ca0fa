/*
 * Makes two things of the board's picture: the part a phone may show, and a digest that identifies
 * the whole picture. Projicer picks the texts and TilJson turns them into JSON. BraetNoegle works
 * on the picture itself, so it also covers fields that Projicer drops, such as the portrait and
 * infoMemo.
 */
#include "salen/core/telefonvist.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>

namespace salen {

TTelefonVist Projicer(const game::TVist& v)
{
    TTelefonVist t;
    t.quiznavn = v.quiznavn;
    t.info1 = v.spilInfo1;
    t.info2 = v.spilInfo2;
    t.pointLabel = v.pointLabel;
    t.svarLabel = v.svarLabel;
    t.vinderLinje = v.vinderLinje;
    for (int s = 1; s <= 2; ++s) {
        t.navne[std::size_t(s - 1)] = v.braetCeller[std::size_t(game::kCellNavn(s))];
        t.point[std::size_t(s - 1)] = v.braetCeller[std::size_t(game::kCellPoint(s))];
    }
    // Any other value leaves tur empty, and kCellNavn is called only for the two seats.
    if (v.tur == 1 || v.tur == 2)
        t.tur = v.braetCeller[std::size_t(game::kCellNavn(v.tur))];
    for (int n = 1; n <= 9; ++n)
        t.mark[std::size_t(n - 1)] = v.mark[std::size_t(n)];
    t.spmVist = v.spmVist;
    // While the display is down its texts stay empty and voting counts as closed, even if v still
    // holds a prompt.
    if (v.spmVist) {
        t.overskrift = v.overskrift;
        t.spm = v.spm;
        t.svar = v.svar;
        t.prompt = v.prompt;
        t.svarmuligheder = v.svarmuligheder;
        t.stemmerAabne = v.domAktiv && !v.prompt.isEmpty();
    }
    return t;
}

QJsonObject TilJson(const TTelefonVist& v)
{
    auto liste = [](const auto& a) {
        QJsonArray l;
        for (const auto& x : a)
            l.append(x);
        return l;
    };
    return QJsonObject{
        {"quiz", v.quiznavn},
        {"info1", v.info1},
        {"info2", v.info2},
        {"pointLinje", v.pointLabel},
        {"rigtigtSvar", v.svarLabel},
        {"vinder", v.vinderLinje},
        {"navne", liste(v.navne)},
        {"point", liste(v.point)},
        {"tur", v.tur},
        {"felter", liste(v.mark)},
        {"spmVist", v.spmVist},
        {"overskrift", v.overskrift},
        {"spm", v.spm},
        {"svar", v.svar},
        {"prompt", v.prompt},
        {"muligheder", liste(v.svarmuligheder)},
        {"aaben", v.stemmerAabne},
    };
}

QByteArray BraetNoegle(const game::TVist& v)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Each string goes in with its length, so "ab" then "c" differs from "a" then "bc". Adding,
    // dropping or moving a field changes every digest, and ones made earlier no longer match.
    out << v.quiznavn << v.spilInfo1 << v.spilInfo2 << v.pointLabel << v.svarLabel << v.infoMemo;
    for (const QString& c : v.braetCeller)
        out << c;
    for (int m : v.mark)
        out << qint32(m);
    for (int s : v.stribe)
        out << qint32(s);
    out << qint32(v.tur) << qint32(v.vinder) << v.vinderLinje;
    out << v.overskrift << v.spm << v.svar << v.prompt;
    for (const QString& s : v.svarmuligheder)
        out << s;
    out << v.portraet << v.spmVist << v.domAktiv;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace salen
