/*
 * Cuts a settings image at LF, then trims one CR per line; empty input gives one empty line.
 */
#include "quiz/indstillingsfil.h"

namespace quiz {

QList<QByteArray> IndstillingsLinjer(const QByteArray& bytes)
{
    QList<QByteArray> linjer = bytes.split('\n');
    if (linjer.size() > 1 && linjer.back().isEmpty())
        linjer.pop_back();
    for (QByteArray& l : linjer)
        if (l.endsWith('\r'))
            l.chop(1);
    return linjer;
}

} // namespace quiz
