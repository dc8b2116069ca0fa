#pragma once
// The embedded browser of the information window: a small HTML view of local help pages.
//
// It navigates to a file or an address and reports, as a browser control does, the navigation
// about to happen, the document loaded with its address, the element under the pointer (each time
// the pointer moves onto another element) and a link that asks for a new window. Only files inside
// the help folder open in the view (pictures and style sheets of a page too); http, https and
// mailto addresses go to the desktop; anything else is refused and reported. A missing help page
// shows a short notice and still counts as a loaded document.

#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

namespace platform {

// An element of the shown document, as the document model names it: tag names in upper case
// ("A", "IMG", "P", "H1", "LI", "TD", "BODY"), "href" as a full address.
struct TWebElement {
    QString TagName;
    QString Href;
    QString ParentTagName;
    QString ParentHref;
    int Position = -1; // where it starts in the document (tells two equal links apart)
    bool operator==(const TWebElement&) const = default;
};

// What a missing help page's notice tells the host to do, for the program in programDir: a
// program run from its build folder puts the pages back when it is started with ./run.sh; an
// installed one has them in its package's data folder, to be copied back from there.
QString GenopretHjaelpRaad(const QString& programDir);

class TWebView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TWebView(QWidget* parent = nullptr);

    // The help folder; relative addresses are taken inside it.
    void SetHelpRoot(const QString& folder);
    QString HelpRoot() const { return root_; }

    // Navigates to a file path or an address; a relative one is a file of the help folder.
    void Navigate(const QString& pathOrAddress);

    // Lets go of the page on show and the pictures read for it (a closed window keeps nothing);
    // the view is empty until the next navigation.
    void Release();

    // The address of the document on show (a file address), empty before the first.
    QString DocumentAddress() const { return documentUrl_.toString(QUrl::FullyEncoded); }
    // True while a document is loaded; false from the start of a navigation until it completes.
    bool HasDocument() const { return hasDocument_; }

    // Before each navigation that loads in the view, with the address.
    std::function<void(const QString& address)> OnBeforeNavigate;
    // A document has loaded, with its address (a file address, also for a missing page).
    std::function<void(const QString& address)> OnDocumentComplete;
    // A link asks for a new window (middle button, or Ctrl with the left button); gives true when
    // the request was answered. Unanswered requests are dropped: the program opens no other
    // browser windows.
    std::function<bool()> OnNewWindow;
    // An address that may not be opened (the address).
    std::function<void(const QString& address)> OnRefused;

    // The document's mouse-over handler: called each time the pointer moves onto another
    // element. A new document starts without one.
    void SetMouseOverHandler(std::function<void()> handler) { mouseOver_ = std::move(handler); }
    // The element the last mouse-over came from.
    const TWebElement& EventSource() const { return source_; }
    // The element at a point of the view (viewport coordinates).
    TWebElement ElementAt(QPoint viewportPos) const;

    // Tests and tools: the point of the view where the first occurrence of text, or the n-th
    // picture (from 0), is drawn, scrolled into view; a null point when there is none on the page.
    QPoint PointOfText(const QString& text);
    QPoint PointOfPicture(int n);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Open(const QUrl& url);
    void ShowMissing(const QString& path);
    QUrl Resolve(const QString& pathOrAddress) const;
    QString FullAddress(const QString& href) const;
    QPoint ViewportPointOf(int position);
    void PointerOver(QPoint viewportPos);

    QString root_;
    QUrl documentUrl_;
    bool hasDocument_ = false;
    std::function<void()> mouseOver_;
    TWebElement source_;
};

} // namespace platform
