#pragma once
// Addresses the help browser meets: the address test, and where an address may go. Only files
// inside the help folder open in the program's own browser; web and mail addresses are handed to
// the desktop; everything else (other schemes, files outside the folder, paths that climb out of
// it through ".." or a symbolic link) is refused.

#include <QString>
#include <QUrl>

namespace platform {

// The address test: true for a well-formed address with a scheme ("file:", "https:", ...);
// false for the empty text and for anything that is not an address.
bool IsURL(const QString& address);

enum class TAddressKind {
    HelpFile, // a file inside the help folder (it need not exist)
    Desktop, // an http, https or mailto address, for the desktop's browser or mail program
    Refused, // anything else
};

struct TAddressTarget {
    TAddressKind Kind = TAddressKind::Refused;
    // HelpFile: the cleaned absolute path of the file, without query or fragment; when the file
    // is missing but the folder holds a name that differs only in letter case, that file.
    QString Path;
    QString Fragment; // HelpFile: the anchor to scroll to, without "#"
};

// Where an absolute address goes, for the help folder helpRoot (with or without a trailing
// separator).
TAddressTarget ClassifyAddress(const QUrl& address, const QString& helpRoot);

} // namespace platform
