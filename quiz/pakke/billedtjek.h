#pragma once
// The check of a pack's portraits that nifelt-quiz and the program use: a picture decodes when
// Qt's image readers, which the board loads portraits with, read it whole. Header only, for the
// programs that link Qt's GUI library; the pack library itself stays on Qt Core. Reading a
// picture needs no window system.

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QString>

namespace pakke {

inline bool QtBilledTjek(const QByteArray& data, const QString& /*endelse*/)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return !reader.read().isNull();
}

} // namespace pakke
