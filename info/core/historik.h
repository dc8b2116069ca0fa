#pragma once
// The history of the information window: the file names of the visited help pages, oldest first,
// each name at most once (names that differ only in the letter case of A to Z are the same page),
// and the position of the page on show. A page reached by a move through the history is not
// recorded again.

#include <QString>
#include <QStringList>

namespace info {

class THistorik {
public:
    // Records a completed page by its file name (insertInSL): a page reached through the history
    // is skipped once; otherwise an earlier entry of the same name goes, the name is appended and
    // becomes the page on show. A name that is not a plain file name is not recorded. Gives
    // whether the name was recorded.
    bool insertInSL(const QString& navn);

    const QStringList& urlSL() const { return urlSL_; }
    int urlIndex() const { return urlIndex_; }
    bool dontDoIt() const { return dontDoIt_; }
    int Count() const { return int(urlSL_.size()); }

    // The caption of the reset button: "Nulstil: " and the number of entries.
    QString Caption() const;

    // When each history command is enabled.
    bool aFirstEnabled() const { return Count() >= 2 && urlIndex_ >= 1; }
    bool aBackEnabled() const { return urlIndex_ > 0; }
    bool aForwardEnabled() const { return urlIndex_ < Count() - 1; }
    bool aLastEnabled() const { return Count() >= 2 && urlIndex_ < Count() - 1; }
    bool aHisClearEnabled() const { return Count() > 1; }

    // The moves: each sets the position, marks the next completed page as reached through the
    // history and gives the name of the page to load. A move that is not enabled gives an empty
    // name and changes nothing.
    QString First();
    QString Back();
    QString Forward();
    QString Last();

    // Empties the history (reset, and closing the window).
    void Clear();

private:
    QString GaaTil(int index);

    QStringList urlSL_;
    int urlIndex_ = -1;
    bool dontDoIt_ = false;
};

// True for a plain file name that a history move can look for in the help folder: not empty,
// not "." or "..", and without a separator, "?", "#" or another character a file name cannot
// hold.
bool ErSidenavn(const QString& navn);

// The name a completed document is recorded by: the text after the last "\", "/" or ":" of its
// address, for a document read from a file; empty (not recorded) for any other address.
QString HistorikNavn(const QString& adresse);

} // namespace info
