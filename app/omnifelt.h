#pragma once
// "Om Nifelt": a small dialog with the program's version, its licence, the data folder and the
// home page, in the look of the program's other dialogs.

#include <QDialog>

class QLabel;
namespace toolkit::framed { class TRammeGrundX; }

namespace app {

class TOmNifelt : public QDialog {
public:
    // dataDir: the data folder shown; hjemmeside: the home page, opened in the browser on a click.
    TOmNifelt(QWidget* parent, toolkit::framed::TRammeGrundX* ramme, const QString& dataDir, const QString& hjemmeside);

    static constexpr int kClientWidth = 500;
    static constexpr int kClientHeight = 262;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace app
