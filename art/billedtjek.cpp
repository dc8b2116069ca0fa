/*
 * Judges picture bytes by the size in their header first, then by a trial decode whose pixels are
 * dropped.
 */
#include "art/billedtjek.h"

#include <QBuffer>
#include <QImageReader>
#include <QSize>

namespace art {

platform::TBilledFejl QtBilledTjek(const QByteArray& data, const QString& /*endelse*/)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize s = reader.size();
    // A size the reader cannot tell before decoding is not refused here; the read below decides.
    if (s.isValid() && !platform::BilledStoerrelseTilladt(s))
        return platform::TBilledFejl::ForStor;
    // A 640 x 80 JPEG decodes as 80 x 10; with either side under 64 it is read unscaled.
    if (reader.format() == "jpeg" && s.width() >= 64 && s.height() >= 64)
        reader.setScaledSize(s / 8);
    return reader.read().isNull() ? platform::TBilledFejl::Ulaeselig : platform::TBilledFejl::Ingen;
}

} // namespace art
