#pragma once
// The check of an outside picture (a pack's portrait) that nifelt-quiz and the program hand to the
// pack library: a picture decodes when Qt's image readers, which the board loads portraits with,
// read it. A JPEG file is decoded at an eighth of its size, as libjpeg can: all its data is still
// read and decoded, only the final transform is done on fewer pixels (the board, too, reads a
// large photo at a reduced size). Reading a picture needs no window system. A picture whose header
// gives a size beyond the program's bound (platform/core/billedgraense.h) is refused before it is
// decoded. Safe to call from several threads at once.

#include "platform/core/billedgraense.h"

#include <QByteArray>
#include <QString>

namespace art {

platform::TBilledFejl QtBilledTjek(const QByteArray& data, const QString& endelse);

} // namespace art
