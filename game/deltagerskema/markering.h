#pragma once
// What a score table marks over its cells: the row of the participant whose turn it is, ringed
// in yellow, and after the game the winner's row (both rows for a draw), ringed and lit in gold.
// It lies over the whole table and draws nothing else, so the table's own cells and texts stay
// as they are.

#include <QWidget>

namespace toolkit::fieldgrid { class TSkema; }

namespace game::deltagerskema {

class TMarkering : public QWidget {
public:
    explicit TMarkering(toolkit::fieldgrid::TSkema* skema);

    // tur: the participant (1, 2) whose row is ringed, 0 none; vinder: 1, 2, 3 for both, 0 none.
    void Vis(int tur, int vinder);
    int Tur() const { return tur_; }
    int Vinder() const { return vinder_; }

    // The row of participant s (1 or 2): its name and points cells, in the table's coordinates.
    QRect Raekke(int s) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    toolkit::fieldgrid::TSkema* skema_;
    int tur_ = 0;
    int vinder_ = 0;
};

} // namespace game::deltagerskema
