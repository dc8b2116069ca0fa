/*
 * Encodes text as a QR code and copies the library's symbol into a TQrKode.
 */
#include "salen/qr.h"

#include <qrencode.h>

namespace salen {

TQrKode LavQr(const QString& tekst)
{
    TQrKode k;
    const QByteArray utf8 = tekst.toUtf8();
    QRcode* q = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M);
    if (!q)
        return k;
    k.side = q->width;
    k.moduler.resize(std::size_t(q->width) * std::size_t(q->width));
    // The lowest bit of each byte is the module's colour, 1 for dark; the others are dropped.
    for (std::size_t i = 0; i < k.moduler.size(); ++i)
        k.moduler[i] = q->data[i] & 1;
    QRcode_free(q);
    return k;
}

} // namespace salen
