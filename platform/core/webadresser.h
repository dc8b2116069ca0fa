#pragma once
// The web addresses the program opens in the desktop's browser: the web search and the maker's
// home page, with their defaults and the optional settings file that changes them, and the
// search address for a text. The control panel's "Google" and the question editor's search
// buttons build their addresses here, so both search the same way.

#include <QString>

namespace platform {

struct TWebAdresser {
    QString soegeSide = QStringLiteral("https://www.google.com"); // the web search site
    QString hjemmeside = QStringLiteral("https://www.nifelt.dk");  // the maker's home page
};

// Reads the addresses from the optional settings file "Internet.txt" in optDir (lines
// "Soegeside=..." and "Hjemmeside=..."); a missing file, line or an address that is not http or
// https keeps the default.
TWebAdresser LaesWebAdresser(const QString& optDir);

// The web search address for a text: the search site's "/search" with the text in the query
// key "q", percent-encoded so that no character of the text can change the address.
QString SoegeAdresse(const QString& soegeSide, const QString& tekst);

} // namespace platform
