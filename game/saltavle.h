#pragma once
// What the board shows of the room while it is open, as the room hands it over: the address to
// open with its QR code, how the room judged the last answer, and the room's top five. Drawn over
// the board where it covers nothing of the game: large over the persons while no game runs,
// small in the free strips beside the persons during a game.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

struct TSalTavle {
    bool aaben = false; // the room is open
    QString adresse; // http://ADDRESS:PORT/CODE
    QString note; // "Samme wifi som skærmen", or why only this computer can open it
    int qrSide = 0; // modules per side
    std::vector<std::uint8_t> qr; // qrSide * qrSide, 1 dark
    bool stor = false; // no game runs: large over the persons
    bool spmVist = false; // the question display covers the right panel: the code goes below the points line
    bool optaelling = false; // the tally of the last verdict is shown
    int enige = 0, uenige = 0;
    std::vector<std::pair<QString, int>> top; // the room's top five, when shown: name, points

    bool operator==(const TSalTavle&) const = default;
};

// Lies over the whole board and lets the mouse through.
class TSalOverlay : public QWidget {
public:
    explicit TSalOverlay(QWidget* braet);
    void Vis(const TSalTavle& t);
    const TSalTavle& Tavle() const { return t_; }

    // The board's free strips beside the persons, in the board's coordinates, and the persons' area.
    static QRect VenstreStrimmel();
    static QRect HoejreStrimmel();
    static QRect PersonOmraade();
    // Below the points line on the left, free while a question is asked.
    static QRect UnderPoint();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TSalTavle t_;
};

} // namespace game
