// `xramme JSON WxH METHOD OUT.png`: draws one frame setting of the field grid toolkit (TXRamme)
// on the rectangle (0, 0, W−1, H−1) of a W × H canvas filled with magenta and writes it as a
// PNG file. JSON (the text itself, or the name of a file holding it) sets TXRamme properties by
// name; what it leaves out keeps the default. Types go by name ("rtUd") or position, colours as
// numbers, Booleans as true/false. METHOD is MakeRamme, MakeRammeArt:<type> or
// MakeStandard:<direction>.

#include "tools/nifelt-gallery/gallery.h"

#include "toolkit/fieldgrid/XRamme.h"
#include "toolkit/fieldgrid/XRammeNavne.h"

#include "platform/canvas.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <stdexcept>

namespace gallery {

namespace {

[[noreturn]] void Fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

QJsonObject ReadXRammeJson(const QString& arg)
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
    if (doc.isNull())
        Fail(QStringLiteral("JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        Fail(QStringLiteral("JSON: expected an object of TXRamme properties"));
    return doc.object();
}

} // namespace

int RunXRamme(const QStringList& args)
{
    using namespace toolkit::fieldgrid;
    if (args.size() != 4) {
        std::fprintf(stderr,
            "usage: nifelt-gallery xramme JSON WxH METHOD OUT.png\n"
            "  METHOD: MakeRamme | MakeRammeArt:<rtIngen|rtUd|rtInd|rtRiflet> | MakeStandard:<rrUd|rrInd|rrIngen>\n");
        return 2;
    }
    TXRamme ramme;
    AnvendXRammeJson(ramme, ReadXRammeJson(args[0]));

    const auto size = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(args[1]);
    const int w = size.hasMatch() ? size.captured(1).toInt() : 0;
    const int h = size.hasMatch() ? size.captured(2).toInt() : 0;
    if (w < 1 || h < 1 || w > 10000 || h > 10000)
        Fail(QStringLiteral("size: expected WxH with W and H from 1 to 10000, not %1").arg(args[1]));

    const QString method = args[2].section(QLatin1Char(':'), 0, 0);
    const QString param = args[2].section(QLatin1Char(':'), 1);
    platform::TImageCanvas canvas(w, h, platform::clFuchsia);
    const platform::TRect rekt{0, 0, w - 1, h - 1};
    if (method == QLatin1String("MakeRamme") && !args[2].contains(QLatin1Char(':'))) {
        ramme.MakeRamme(canvas, rekt);
    } else if (method == QLatin1String("MakeRammeArt") && RammeTypeFraNavn(param)) {
        ramme.MakeRammeArt(canvas, rekt, *RammeTypeFraNavn(param));
    } else if (method == QLatin1String("MakeStandard") && RammeRetningFraNavn(param)) {
        ramme.MakeStandard(canvas, rekt, *RammeRetningFraNavn(param));
    } else {
        Fail(QStringLiteral("method: expected MakeRamme, MakeRammeArt:<rtIngen|rtUd|rtInd|rtRiflet> or "
                            "MakeStandard:<rrUd|rrInd|rrIngen>, not %1")
                 .arg(args[2]));
    }
    if (!canvas.Image().save(args[3], "PNG"))
        Fail(QStringLiteral("cannot write %1").arg(args[3]));
    return 0;
}

} // namespace gallery
