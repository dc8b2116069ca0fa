#pragma once
// The line that won a round, drawn across its three squares over the board: a broad yellow
// stroke with a black edge from beyond the first square's centre to beyond the third's. It is
// drawn as a path, so it stays sharp at whatever scale the board is shown.

#include <QWidget>

#include <array>

namespace game {

class TStribe : public QWidget {
public:
    // Lies over the whole of braet; the squares are braet's descendants, in board order 1..9.
    TStribe(QWidget* braet, const std::array<QWidget*, 9>& felter);

    // The three squares of the line (1..9), or zeros for none.
    void Vis(const std::array<int, 3>& stribe);
    const std::array<int, 3>& Stribe() const { return stribe_; }

    // The line's two ends in the board's coordinates (empty when none is shown).
    QLineF Linje() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::array<QWidget*, 9> felter_;
    std::array<int, 3> stribe_{};
};

} // namespace game
