#pragma once
// The check of a pack's portraits that nifelt-quiz and the program use: a picture decodes when
// Qt's image readers, which the board loads portraits with, read it. A JPEG file is decoded at an
// eighth of its size, as libjpeg can: all its data is still read and decoded, only the final
// transform is done on fewer pixels (the board, too, reads a large photo at a reduced size).
// Header only, for the programs that link Qt's GUI library; the pack library itself stays on Qt
// Core. Reading a picture needs no window system. A picture whose header gives a size beyond
// the program's bound (platform/core/billedgraense.h) is refused before it is decoded.

#include "platform/core/billedgraense.h"
#include "quiz/pakke/quizpakke.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>
#include <QString>

namespace quiz::pakke {

inline TBilledFejl QtBilledTjek(const QByteArray& data, const QString& /*endelse*/)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize s = reader.size();
    if (s.isValid() && !platform::BilledStoerrelseTilladt(s))
        return TBilledFejl::ForStor;
    if (reader.format() == "jpeg" && s.width() >= 64 && s.height() >= 64)
        reader.setScaledSize(s / 8);
    return reader.read().isNull() ? TBilledFejl::Ulaeselig : TBilledFejl::Ingen;
}

} // namespace quiz::pakke
