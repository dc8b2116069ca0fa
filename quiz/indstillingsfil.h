#pragma once
// The small settings files of the settings folder (the sound's, the board's screen): a few short
// text lines each. One reader splits a file into its lines and one reads a file with bounds, so
// a file that is missing, unreadable or not a settings file at all gives the defaults.

#include "platform/core/files.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>

namespace quiz {

// No settings file of the program comes near this.
constexpr std::size_t kMaksIndstillingsfil = 4096;

// The lines of a file's image, each without its line end ("\r\n" or "\n"). A last line without
// its end counts; the empty rest after the last line end does not.
QList<QByteArray> IndstillingsLinjer(const QByteArray& bytes);

// The settings laes reads from the file; the defaults (T{}) when there is no file or it cannot be
// read.
template <class T>
T HentIndstillingsfil(const QString& filnavn, T (*laes)(const QByteArray&))
{
    if (!platform::FileExists(filnavn))
        return {};
    try {
        return laes(platform::ReadFileStart(filnavn, kMaksIndstillingsfil));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace quiz
