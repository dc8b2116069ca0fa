#include "info/core/placering.h"

#include "platform/core/errors.h"

#include <QList>

#include <algorithm>
#include <climits>

namespace info {

TInfoPlacering LaesInfoOpt(const QByteArray& bytes)
{
    QByteArray tekst = bytes;
    tekst.replace("\r\n", "\n").replace('\r', '\n');
    const QList<QByteArray> linjer = tekst.split('\n');
    TInfoPlacering p;
    int* felter[] = {&p.Left, &p.Top, &p.Height};
    for (qsizetype i = 0; i < 3 && i < linjer.size(); ++i) {
        try {
            *felter[i] = platform::StrToInt(QString::fromLatin1(linjer[i]));
        } catch (const platform::EConvertError&) {
            // A damaged line keeps its default; the window opens anyway.
        }
    }
    return p;
}

QByteArray SkrivInfoOpt(const TInfoPlacering& p)
{
    return QByteArray::number(p.Left) + "\r\n" + QByteArray::number(p.Top) + "\r\n" + QByteArray::number(p.Height) + "\r\n";
}

namespace {

qint64 Overlap(const QRect& a, const QRect& b)
{
    const QRect i = a.intersected(b);
    return i.isEmpty() ? 0 : qint64(i.width()) * i.height();
}

// x moved into [lo, hi]; lo wins when the range is empty (the window is larger than the screen).
int Ind(int x, int lo, int hi)
{
    return std::max(lo, std::min(x, hi));
}

} // namespace

TInfoPlacering PaaSkaermen(TInfoPlacering p, const QList<QRect>& skaerme, int bredde, int minHoejde)
{
    p.Height = std::max(p.Height, minHoejde);
    if (skaerme.isEmpty())
        return p;
    // Sizes in 64 bits: a hand-edited file may hold any integer.
    const qint64 right = std::min<qint64>(qint64(p.Left) + bredde, INT_MAX);
    const qint64 bottom = std::min<qint64>(qint64(p.Top) + p.Height, INT_MAX);
    const QRect vindue(QPoint(p.Left, p.Top), QPoint(int(right) - 1, int(bottom) - 1));
    QRect skaerm = skaerme.first();
    qint64 bedst = 0;
    for (const QRect& s : skaerme) {
        const qint64 o = Overlap(vindue, s);
        if (o > bedst) {
            bedst = o;
            skaerm = s;
        }
    }
    p.Height = std::max(std::min(p.Height, skaerm.height()), minHoejde);
    p.Left = Ind(p.Left, skaerm.left(), skaerm.left() + skaerm.width() - bredde);
    p.Top = Ind(p.Top, skaerm.top(), skaerm.top() + skaerm.height() - p.Height);
    return p;
}

} // namespace info
