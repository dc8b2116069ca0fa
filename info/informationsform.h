#pragma once
// The information window: the help pages of the help folder in a small browser, with a toolbar
// of history commands and topic buttons, a picture line, the browser and a status bar. The
// history holds every visited page once, in the order of the last visit, and can be walked back
// and forth and reset; closing the window empties it. The window remembers its position and
// height in "Information.txt" in the settings folder; its width is fixed.

#include "info/core/historik.h"
#include "platform/action.h"
#include "platform/imagelist.h"
#include "platform/webview.h"

#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

#include <array>

namespace info {

class TinformationsForm : public QMainWindow {
    Q_OBJECT
public:
    // infoDir: the help folder (with a trailing separator); optDir: the settings folder (with a
    // trailing separator); images: the control panel's shared image list.
    TinformationsForm(const QString& infoDir, const QString& optDir, const platform::TImageList* images);

    static constexpr int kClientWidth = 564;
    static constexpr int kClientHeight = 531;
    // Position file values are the outer size of the window as it was designed: 580 wide, at
    // least 570 high, the frame taking 39 pixels of the height.
    static constexpr int kYdreBredde = 580;
    static constexpr int kMinYdreHoejde = 570;
    static constexpr int kRammeHoejde = kMinYdreHoejde - kClientHeight;

    // The eight topics, in the order of their toolbar buttons.
    static const std::array<QString, 8> kEmner;

    // Shows the page of a topic (the topic name followed by ".html") in the window and shows the
    // window (not modal). The control panel's help commands come here. Asked for from a modal
    // dialog, the window belongs to that dialog until it closes, so the help can be read and used
    // beside it.
    void HelpInfoNew(const QString& emne);
    // Navigates to a page of the help folder by its file name.
    void LoadHjemmeside(const QString& aHjemmeside);

    // Records a completed page in the history and shows the new count on the reset button.
    void insertInSL(const QString& navn);
    // The document's mouse-over handler: the status bar shows the address of a link, or of a
    // picture inside a link, under the pointer.
    void Document_OnMouseOver();
    // The platform's address test.
    static bool IsURL(const QString& adresse);

    void gemOpt();
    void hentOpt();

    // --- handlers ---
    void FormShow();
    void WebBeforeNavigate2(const QString& adresse);
    void WebDocumentComplete(const QString& adresse);
    bool WebNewWindow2();

    QString Hjemmeside() const { return Hjemmeside_; }
    QString globalUrl() const { return globalUrl_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lets the window be used beside the modal dialog that is open now, if any.
    void BrugbarVedSiden();
    QPointer<QWidget> dialog_; // the modal dialog the window belongs to, while it is open

    void Describe(const platform::TImageList* images);
    void HistorikFlyt(QString (THistorik::*flyt)());
    void NulstilHistorik();

    QString infoDir;
    QString optFilnavn;
    bool opstart = true;
    THistorik historik; // urlSL, urlIndex, dontDoIt
    bool htmlDoc = false; // a loaded document is on show
    QString globalUrl_;
    QString Hjemmeside_;

    // --- controls ---
    QToolBar* toolBar = nullptr;
    platform::TWebView* Web = nullptr;
    QStatusBar* infobar = nullptr;
    platform::TAction* aHisClear = nullptr;
    platform::TAction* aFirst = nullptr;
    platform::TAction* aBack = nullptr;
    platform::TAction* aForward = nullptr;
    platform::TAction* aLast = nullptr;
    std::array<QAction*, 8> infoBut{};
};

} // namespace info
