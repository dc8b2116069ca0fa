/*
 * Applies named JSON settings to a TXRamme and looks enumeration values up by name.
 * AnvendXRammeJson finds each key in a table of closures built on first use. The closure converts
 * the value to the type its setter takes and then calls that setter. A value that doesn't convert
 * ends in Fejl, which throws before the setter runs, so that property keeps its old value.
 */
#include "toolkit/fieldgrid/XRammeNavne.h"

#include <QJsonValue>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace toolkit::fieldgrid {

namespace {

// E can't be deduced from the arguments, so callers name it. The comparison is exact, letter case
// included.
template <typename E, std::size_t N>
std::optional<E> FraNavn(const std::array<const char*, N>& navne, const QString& navn)
{
    for (std::size_t i = 0; i < N; ++i)
        if (navn == QLatin1String(navne[i]))
            return E(i);
    return std::nullopt;
}

// The position of a name is cast straight to the enumeration, so these lists must keep the order
// of the enumerators in XRamme.h: "rtInd" at index 2 becomes rtInd, which is 2.
const std::array<const char*, 4> RammeTyper = {"rtIngen", "rtUd", "rtInd", "rtRiflet"};
const std::array<const char*, 3> RammeRetninger = {"rrUd", "rrInd", "rrIngen"};
const std::array<const char*, 4> Retninger = {"reLodret", "reVandret", "reBegge", "reIngen"};
const std::array<const char*, 6> KlikTyper = {"ktLodret", "ktVandret", "ktBegge", "ktIndre", "ktAlle", "ktIngen"};

[[noreturn]] void Fejl(const QString& navn, const QJsonValue& v)
{
    const QString vis = v.isString() ? v.toString() : v.isBool() ? (v.toBool() ? "true" : "false") : QString::number(v.toDouble());
    // Both arguments go into one arg call, so a "%1" inside the name or value is not substituted
    // again.
    throw std::invalid_argument(QStringLiteral("ugyldig værdi for %1: %2").arg(navn, vis).toStdString());
}

int Heltal(const QString& navn, const QJsonValue& v)
{
    const double d = v.toDouble(std::nan(""));
    // The range is tested while the value is still a double, because converting one that doesn't
    // fit an int is undefined. 3.0 passes, 2.5 is refused.
    if (!v.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        Fejl(navn, v);
    return int(d);
}

TColor Farve(const QString& navn, const QJsonValue& v)
{
    // A colour value as a number, or as a string holding a number (decimal or 0x hexadecimal).
    if (v.isString()) {
        bool ok = false;
        // Base 0 takes the radix from the prefix: "0x10" gives 16, and a leading zero means octal,
        // so "010" gives 8.
        const qulonglong n = v.toString().trimmed().toULongLong(&ok, 0);
        if (!ok || n > 0xFFFFFFFFull)
            Fejl(navn, v);
        return TColor(n);
    }
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || d != std::floor(d) || d < 0 || d > 4294967295.0)
        Fejl(navn, v);
    return TColor(d);
}

bool Sand(const QString& navn, const QJsonValue& v)
{
    // Only JSON true and false pass; 1 or "true" is refused.
    if (!v.isBool())
        Fejl(navn, v);
    return v.toBool();
}

template <typename E, std::size_t N>
E Enum(const std::array<const char*, N>& navne, const QString& navn, const QJsonValue& v)
{
    // By name, or by its position in the list.
    if (v.isDouble()) {
        const double d = v.toDouble();
        // With four names, positions 0 to 3 are accepted, while 4 and 1.5 are refused.
        if (d != std::floor(d) || d < 0 || d >= double(N))
            Fejl(navn, v);
        return E(int(d));
    }
    const auto e = v.isString() ? FraNavn<E>(navne, v.toString()) : std::nullopt;
    if (!e)
        Fejl(navn, v);
    // Fejl never returns, so e holds a value here.
    return *e;
}

using Saetter = std::function<void(TXRamme&, const QString&, const QJsonValue&)>;

const std::map<QString, Saetter>& Saettere()
{
    static const std::map<QString, Saetter> m = [] {
        std::map<QString, Saetter> s;
        auto tal = [&](const char* n, void (TXRamme::*f)(int)) {
            // The closure copies the member pointer, since it outlives this builder; the key is
            // passed on only for the error text.
            s[n] = [f](TXRamme& r, const QString& k, const QJsonValue& v) { (r.*f)(Heltal(k, v)); };
        };
        auto farve = [&](const char* n, void (TXRamme::*f)(TColor)) {
            s[n] = [f](TXRamme& r, const QString& k, const QJsonValue& v) { (r.*f)(Farve(k, v)); };
        };
        auto sand = [&](const char* n, void (TXRamme::*f)(bool)) {
            s[n] = [f](TXRamme& r, const QString& k, const QJsonValue& v) { (r.*f)(Sand(k, v)); };
        };
        tal("Bredde", &TXRamme::SetBredde);
        tal("AfstandVandret", &TXRamme::SetAfstandVandret);
        tal("RifleBredde", &TXRamme::SetRifleBredde);
        tal("Dybde", &TXRamme::SetDybde);
        tal("AfstandLodret", &TXRamme::SetAfstandLodret);
        tal("EkstraNede", &TXRamme::SetEkstraNede);
        tal("EkstraHojre", &TXRamme::SetEkstraHojre);
        tal("EkstraVenstre", &TXRamme::SetEkstraVenstre);
        tal("EkstraOppe", &TXRamme::SetEkstraOppe);
        farve("Farve", &TXRamme::SetFarve);
        farve("FeltFarve", &TXRamme::SetFeltFarve);
        farve("AktivFarve", &TXRamme::SetAktivFarve);
        farve("FarveSkygge", &TXRamme::SetFarveSkygge);
        farve("FarveLys", &TXRamme::SetFarveLys);
        farve("OverFarve", &TXRamme::SetOverFarve);
        sand("FarveFelt", &TXRamme::SetFarveFelt);
        sand("IndreFelt", &TXRamme::SetIndreFelt);
        // This setter only stores, whereas IndreFelt above raises OnChange even for an unchanged
        // value.
        sand("FarveAktiv", &TXRamme::SetFarveAktiv);
        sand("Omrids", &TXRamme::SetOmrids);
        sand("TilpasAlign", &TXRamme::SetTilpasAlign);
        sand("FarveOver", &TXRamme::SetFarveOver);
        sand("AnvendOmrids", &TXRamme::SetAnvendOmrids);
        s["Art"] = [](TXRamme& r, const QString& k, const QJsonValue& v) { r.SetArt(Enum<TRammeType>(RammeTyper, k, v)); };
        s["Retning"] = [](TXRamme& r, const QString& k, const QJsonValue& v) { r.SetRetning(Enum<TRetning>(Retninger, k, v)); };
        s["KlikType"] = [](TXRamme& r, const QString& k, const QJsonValue& v) { r.SetKlikType(Enum<TKlikType>(KlikTyper, k, v)); };
        return s;
    }();
    return m;
}

} // namespace

std::optional<TRammeType> RammeTypeFraNavn(const QString& navn)
{
    return FraNavn<TRammeType>(RammeTyper, navn);
}

std::optional<TRammeRetning> RammeRetningFraNavn(const QString& navn)
{
    return FraNavn<TRammeRetning>(RammeRetninger, navn);
}

void AnvendXRammeJson(TXRamme& ramme, const QJsonObject& egenskaber)
{
    const auto& s = Saettere();
    // QJsonObject iterates in key order, not in the order of the text: with a bad "Art" and a good
    // "Bredde", "Art" throws first and Bredde stays unset. Setters notify one by one, so one
    // object can raise OnChange several times.
    for (auto it = egenskaber.begin(); it != egenskaber.end(); ++it) {
        const auto f = s.find(it.key());
        if (f == s.end())
            throw std::invalid_argument(QStringLiteral("ukendt egenskab: %1").arg(it.key()).toStdString());
        f->second(ramme, it.key(), it.value());
    }
}

} // namespace toolkit::fieldgrid
