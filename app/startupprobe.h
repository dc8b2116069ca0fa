#pragma once
// For timing the start of the program: with NIFELT_STARTUP_PROBE set in the environment, the
// program writes the line "painted" to standard output as soon as the control panel and the
// board window have both painted, and ends without touching any file.

#include <QObject>

#include <set>

class QWidget;

namespace app {

class TStartupProbe : public QObject {
public:
    // Watches the given windows; does nothing unless the environment asks for it.
    static void InstallIfRequested(QWidget* a, QWidget* b);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TStartupProbe(std::set<QObject*> waiting);
    std::set<QObject*> waiting_;
};

} // namespace app
