// `frame JSON WxH STATE FOCUS OUT.png`: draws one frame style on the rectangle (0, 0, W−1, H−1)
// of a W × H canvas filled with magenta and writes it as a PNG file. JSON (the text itself, or
// the name of a file holding it) sets TRammeX properties by name; what it leaves out keeps the
// class default. Frame types go by name ("rtRifletUd") or number, colours as numbers, Booleans
// as true/false.

#include "tools/nifelt-gallery/gallery.h"

#include "toolkit/framed/RammeX.h"

#include "platform/canvas.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

namespace gallery {

namespace {

using toolkit::framed::TRammeX;
using toolkit::framed::TRammeXType;

// Ends the command by exception: main catches it, prints the text behind the command's name and
// gives exit code 1. Being noreturn, it lets FrameType and Colour end in a call to it without
// returning a value.
[[noreturn]] void Fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// Turns one JSON value into a frame type, by exact name or by number. The key serves only to name
// the property in the error text.
TRammeXType FrameType(const QString& key, const QJsonValue& v)
{
    static const std::map<QString, TRammeXType> names = {
        {"rtIngen", toolkit::framed::rtIngen}, {"rtUd", toolkit::framed::rtUd}, {"rtInd", toolkit::framed::rtInd},
        {"rtRifletUd", toolkit::framed::rtRifletUd}, {"rtRifletInd", toolkit::framed::rtRifletInd},
    };
    if (v.isString()) {
        const auto it = names.find(v.toString());
        if (it == names.end())
            Fail(QStringLiteral("%1: unknown frame type \"%2\"").arg(key, v.toString()));
        return it->second;
    }
    // toInteger(-1) gives −1 for a number that is not whole, so 1.5 fails the range test just as
    // −3 and 5 do. Only 0 to 4 reach the cast.
    if (v.isDouble() && v.toInteger(-1) >= 0 && v.toInteger(-1) <= 4)
        return TRammeXType(v.toInteger());
    Fail(QStringLiteral("%1: a frame type is a name such as \"rtUd\" or a number 0 to 4").arg(key));
}

int Integer(const QString& key, const QJsonValue& v)
{
    // toInteger() gives 0 for a number with a fraction or one too large for 64 bits, so 2.5 is
    // compared with 0 and refused, while 3 equals 3 and passes.
    if (!v.isDouble() || v.toDouble() != double(v.toInteger()))
        Fail(QStringLiteral("%1: expected a whole number").arg(key));
    return int(v.toInteger());
}

// Takes a colour as a whole number from 0 to 0xFFFFFFFF or as a string holding one. With red in
// the low byte, 255 is pure red and 65280 pure green. A string that does not parse falls through
// to the error at the end.
platform::TColor Colour(const QString& key, const QJsonValue& v)
{
    if (v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= 4294967295.0 && v.toDouble() == double(v.toInteger()))
        return platform::TColor(v.toInteger());
    if (v.isString()) { // "0xFF00000F" is accepted too
        bool ok = false;
        // Base 0 lets the prefix choose the base: "0x10" is 16, "10" is ten and "010" is octal 8.
        const qulonglong n = v.toString().toULongLong(&ok, 0);
        if (ok && n <= 0xFFFFFFFFull)
            return platform::TColor(n);
    }
    Fail(QStringLiteral("%1: a colour is a number (red in the low byte; 0xFF0000nn a system colour)").arg(key));
}

bool Boolean(const QString& key, const QJsonValue& v)
{
    // toBool() would quietly give false for any other kind of value, so 1 or "true" must be
    // refused here.
    if (!v.isBool())
        Fail(QStringLiteral("%1: expected true or false").arg(key));
    return v.toBool();
}

using Setter = std::function<void(TRammeX&, const QString&, const QJsonValue&)>;

// Maps each accepted JSON key, case included, to a call that converts the value and sets the
// property. The static table is built on the first call and stays the same object, which lets
// RunFrame compare find() with end() from separate calls. A new property needs only a row with the
// converter that fits its setter.
const std::map<QString, Setter>& Properties()
{
    static const std::map<QString, Setter> table = {
        {"Art", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetArt(FrameType(k, v)); }},
        {"ArtUaktiv", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetArtUaktiv(FrameType(k, v)); }},
        {"ReaktionNede", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetReaktionNede(FrameType(k, v)); }},
        {"ReaktionOver", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetReaktionOver(FrameType(k, v)); }},
        {"Bredde", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetBredde(Integer(k, v)); }},
        {"BreddeRifler", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetBreddeRifler(Integer(k, v)); }},
        {"BreddeDybde", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetBreddeDybde(Integer(k, v)); }},
        {"MedFeltFarve", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetMedFeltFarve(Boolean(k, v)); }},
        {"FarveSkygge", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFarveSkygge(Colour(k, v)); }},
        {"FarveFelt", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFarveFelt(Colour(k, v)); }},
        {"FarveRamme", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFarveRamme(Colour(k, v)); }},
        {"FarveLys", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFarveLys(Colour(k, v)); }},
        {"TilpasAlign", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetTilpasAlign(Boolean(k, v)); }},
        {"MedOmrids", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetMedOmrids(Boolean(k, v)); }},
        {"FarveOmrids", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFarveOmrids(Colour(k, v)); }},
        {"FarveUaktiv", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFarveUaktiv(Colour(k, v)); }},
        {"FocusRamme", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFocusRamme(Boolean(k, v)); }},
        {"FarveOver", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFarveOver(Colour(k, v)); }},
        {"FarveAktiv", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetFarveAktiv(Colour(k, v)); }},
        {"SomListe", [](TRammeX& f, const QString& k, const QJsonValue& v) { f.SetSomListe(Boolean(k, v)); }},
    };
    return table;
}

// Decides by the first character that is not white space: a brace means the argument is the JSON
// text, anything else is a file name.
QJsonObject ReadJson(const QString& arg)
{
    QByteArray text = arg.toUtf8();
    if (!arg.trimmed().startsWith(QLatin1Char('{'))) {
        QFile f(arg);
        if (!f.open(QIODevice::ReadOnly))
            Fail(QStringLiteral("cannot read %1").arg(arg));
        text = f.readAll();
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // A failed parse leaves a null document and puts the reason into error. An array parses well
    // and is caught by the object test below.
    if (doc.isNull())
        Fail(QStringLiteral("JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        Fail(QStringLiteral("JSON: expected an object of TRammeX properties"));
    return doc.object();
}

// Reads a decimal int for STATE or FOCUS; what names the argument in the error. Empty text,
// trailing letters and values beyond int leave ok false.
int ParseInt(const QString& s, const char* what)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok)
        Fail(QStringLiteral("%1: not a number: %2").arg(what, s));
    return n;
}

} // namespace

// Reads and checks the arguments before it draws, so a bad one stops the command before OUT.png is
// written. A wrong argument count gives 2 with the usage line; later failures leave through Fail.
int RunFrame(const QStringList& args)
{
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: nifelt-gallery frame JSON WxH STATE FOCUS OUT.png\n");
        return 2;
    }
    const QJsonObject props = ReadJson(args[0]);
    // The anchors make the whole argument match: "640x480" gives w = 640 and h = 480, while
    // "640x480px" is refused.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(args[1]);
    if (!size.hasMatch())
        Fail(QStringLiteral("size: expected WxH, got %1").arg(args[1]));
    const int w = size.captured(1).toInt(), h = size.captured(2).toInt();
    // toInt() gives 0 when the digits do not fit an int, so 99999999999x5 is caught by w < 1. The
    // upper limit bounds the size of the canvas.
    if (w < 1 || h < 1 || w > 10000 || h > 10000)
        Fail(QStringLiteral("size: %1 x %2 is out of range").arg(w).arg(h));
    const int state = ParseInt(args[2], "STATE");
    const int focus = ParseInt(args[3], "FOCUS");
    if (focus != 0 && focus != 1)
        Fail(QStringLiteral("FOCUS: 0 or 1"));

    TRammeX frame;
    // QJsonObject walks its keys in sorted order, not in the order written, so the setters run as
    // Art, ArtUaktiv, Bredde and so on whatever the JSON looks like.
    for (auto it = props.begin(); it != props.end(); ++it) {
        const auto p = Properties().find(it.key());
        if (p == Properties().end())
            Fail(QStringLiteral("unknown TRammeX property \"%1\"").arg(it.key()));
        p->second(frame, it.key(), it.value());
    }

    platform::TImageCanvas canvas(w, h, platform::RGB(255, 0, 255));
    // For 100x50 the rectangle is {0, 0, 99, 49}. Pixels that MakeRamme leaves alone keep the
    // magenta.
    frame.MakeRamme(canvas, {0, 0, w - 1, h - 1}, state, focus == 1);
    // The format is given outright, so the file is a PNG whatever its extension.
    if (!canvas.Image().save(args[4], "PNG"))
        Fail(QStringLiteral("cannot write %1").arg(args[4]));
    return 0;
}

} // namespace gallery
