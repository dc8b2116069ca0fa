/*
 * Shows help pages from one folder in a text browser and tells its owner what lies under the
 * pointer. Typed addresses and clicked links meet in Open, where ClassifyAddress sends them to the
 * desktop, to a refusal or to a local file; pictures and style sheets pass the same check in
 * loadResource. Pointer moves and scrolling go through ElementAt, which describes the spot in HTML
 * terms, and source_ remembers the last element so that only changes are reported. SetHelpRoot has
 * to come before relative addresses are used.
 */
#include "platform/webview.h"

#include "platform/core/datafolder.h"

#include "platform/core/address.h"
#include "platform/core/billedgraense.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/desktop.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <optional>

namespace platform {

namespace {
// The largest help page read.
constexpr std::size_t kStoersteHjaelpeside = 4 * 1024 * 1024;
} // namespace


TWebView::TWebView(QWidget* parent)
    : QTextBrowser(parent)
{
    // Every link goes through Navigate, so the address rules hold for clicks too.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& href) {
        RunGuarded([&] {
            const QUrl url = documentUrl_.resolved(href);
            // A link to a place on the page on show only scrolls.
            if (href.toString().startsWith(QLatin1Char('#')) && hasDocument_) {
                // Bypasses Open, so the page is not read again and neither navigation callback
                // runs.
                scrollToAnchor(href.fragment());
                return;
            }
            Open(url);
        });
    });
}

// The root is made absolute and cleaned, so later changes of the working directory do not move it.
void TWebView::SetHelpRoot(const QString& folder)
{
    root_ = QDir::cleanPath(QDir(folder).absolutePath());
}

// A full path is tested first, since a drive letter would otherwise read as a URL scheme and a #
// in a file name as a fragment.
QUrl TWebView::Resolve(const QString& pathOrAddress) const
{
    if (QDir::isAbsolutePath(pathOrAddress))
        return QUrl::fromLocalFile(pathOrAddress);
    const QUrl url(pathOrAddress);
    // The closing slash makes the root count as a folder: with root /h, "a.htm" becomes /h/a.htm,
    // while without the slash the last folder name would be replaced.
    if (url.isRelative())
        return QUrl::fromLocalFile(root_ + QLatin1Char('/')).resolved(url);
    return url;
}

void TWebView::Navigate(const QString& pathOrAddress)
{
    Open(Resolve(pathOrAddress));
}

// Drops the pointer callback and the page's state before clearing the text, so nothing of the old
// page can be reported or used to resolve a link.
void TWebView::Release()
{
    mouseOver_ = nullptr;
    source_ = {};
    documentUrl_ = QUrl();
    hasDocument_ = false;
    clear();
    document()->setBaseUrl(QUrl());
}

// Desktop addresses and refused ones return early and leave the page on show as it is. Only a help
// file replaces it, and then the callbacks run in order: OnBeforeNavigate before the old state is
// dropped, OnDocumentComplete once the new text is in place.
void TWebView::Open(const QUrl& url)
{
    const TAddressTarget target = ClassifyAddress(url, root_);
    if (target.Kind == TAddressKind::Desktop) {
        OpenUrl(url.toString(QUrl::FullyEncoded));
        return;
    }
    if (target.Kind == TAddressKind::Refused) {
        if (OnRefused)
            OnRefused(url.toDisplayString());
        return;
    }

    // Built from the path alone, so both callbacks get the address without its fragment, which is
    // used only for scrolling.
    const QUrl fileUrl = QUrl::fromLocalFile(target.Path);
    if (OnBeforeNavigate)
        OnBeforeNavigate(fileUrl.toString(QUrl::FullyEncoded));
    hasDocument_ = false;
    mouseOver_ = {};
    source_ = {};
    // Must be set before setHtml, because loadResource resolves the page's relative picture names
    // against it.
    documentUrl_ = fileUrl;

    // A help page is a regular file of a size a page can have.
    std::optional<QByteArray> side;
    // A file that does not exist and one that fails to read both leave side empty and end in the
    // page that ShowMissing writes.
    try {
        if (QFileInfo::exists(target.Path))
            side = ReadWholeFile(target.Path, kStoersteHjaelpeside);
    } catch (const std::exception&) {
    }
    if (!side) {
        ShowMissing(target.Path);
    } else {
        const QByteArray& bytes = *side;
        // The encoding the page itself declares is used, with UTF-8 when it declares none.
        QStringDecoder decode(QStringConverter::encodingForHtml(bytes).value_or(QStringConverter::Utf8));
        const QString html = decode(bytes);
        // Pictures and style sheets of the page are found beside it.
        document()->setBaseUrl(fileUrl);
        setHtml(html);
        document()->setBaseUrl(fileUrl);
    }
    if (!target.Fragment.isEmpty())
        scrollToAnchor(target.Fragment);
    // Set for the missing page too, so OnDocumentComplete follows every navigation that reached a
    // file address.
    hasDocument_ = true;
    if (OnDocumentComplete)
        OnDocumentComplete(documentUrl_.toString(QUrl::FullyEncoded));
}

QString GenopretHjaelpRaad(const QString& programDir)
{
    const QString medfulgt = ShippedDataDir(programDir);
    // The shipped data folder tells how the program was installed: under share/nifelt the advice
    // is to copy pages from the package, otherwise to start with the script.
    if (medfulgt.endsWith(QLatin1String("/share/nifelt/Nifelt")))
        return QStringLiteral("<p>Hjælpesiderne følger med pakken <b>nifelt</b>. Kopiér de sider, der mangler, fra "
                              "<b>%1</b> til hjælpemappen; dine egne filer bliver ikke rørt.</p>")
            .arg(QDir::toNativeSeparators(medfulgt + QStringLiteral("/Information/Tekstfiler")).toHtmlEscaped());
    return QStringLiteral("<p>Start Nifelt med <b>./run.sh</b>, så lægges de hjælpesider, der mangler, i "
                          "hjælpemappen igen, uden at dine egne filer bliver rørt.</p>");
}

void TWebView::ShowMissing(const QString& path)
{
    const QFileInfo fi(path);
    document()->setBaseUrl(QUrl());
    // Names are escaped so that a < in a file name shows as text. Both go into one arg() call, so
    // a %2 inside the first name is not taken for a placeholder.
    setHtml(QStringLiteral("<h2>Siden kan ikke vises</h2>"
                           "<p>Hjælpesiden <b>%1</b> findes ikke i hjælpemappen eller kan ikke læses.</p>"
                           "<p>Hjælpemappen er <b>%2</b>.</p>")
                .arg(fi.fileName().toHtmlEscaped(), QDir::toNativeSeparators(fi.absolutePath()).toHtmlEscaped())
            + GenopretHjaelpRaad(QCoreApplication::applicationDirPath()));
}

QVariant TWebView::loadResource(int, const QUrl& name)
{
    // Only files of the help folder; an empty answer (not a null one) keeps the document from
    // fetching a refused resource by itself.
    const QUrl url = name.isRelative() ? documentUrl_.resolved(name) : name;
    const TAddressTarget target = ClassifyAddress(url, root_);
    if (target.Kind != TAddressKind::HelpFile)
        return QVariant(QByteArray());
    try {
        // The type of resource is not looked at, so the size limit for pictures also holds for
        // style sheets.
        return QVariant(ReadWholeFile(target.Path, kStoersteBilledfil));
    } catch (const std::exception&) {
        return QVariant(QByteArray());
    }
}

QString TWebView::FullAddress(const QString& href) const
{
    return documentUrl_.resolved(QUrl(href)).toString(QUrl::FullyEncoded);
}

namespace {

// The order decides when several fit: a heading inside a list or table is still a heading, and a
// list item inside a table cell is LI, not TD.
QString BlockTag(const QTextBlock& block)
{
    const int level = block.blockFormat().headingLevel();
    if (level > 0)
        return QStringLiteral("H%1").arg(level);
    if (block.textList())
        return QStringLiteral("LI");
    QTextCursor c(block);
    if (c.currentTable())
        return QStringLiteral("TD");
    return QStringLiteral("P");
}

} // namespace

TWebElement TWebView::ElementAt(QPoint viewportPos) const
{
    TWebElement e;
    // The layout counts from the top of the document, so the scroll offset is added: y 40 in a
    // view scrolled down 200 is 240.
    const QPointF docPos = QPointF(viewportPos) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // An exact hit gives -1 beside or below the text, which is reported as the page body.
    const int pos = document()->documentLayout()->hitTest(docPos, Qt::ExactHit);
    if (pos < 0) {
        e.TagName = QStringLiteral("BODY");
        return e;
    }
    const QTextBlock block = document()->findBlock(pos);
    const QString blockTag = BlockTag(block);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.contains(pos))
            continue;
        const QTextCharFormat f = fragment.charFormat();
        const QString href = f.isAnchor() ? f.anchorHref() : QString();
        e.Position = fragment.position();
        if (f.isImageFormat()) {
            e.TagName = QStringLiteral("IMG");
            // A picture inside a link has A as its parent and carries the link's address there;
            // otherwise the block is its parent.
            e.ParentTagName = href.isEmpty() ? blockTag : QStringLiteral("A");
            e.ParentHref = href.isEmpty() ? QString() : FullAddress(href);
            // Pictures side by side share a fragment when they share a format.
            e.Position = pos;
        } else if (!href.isEmpty()) {
            e.TagName = QStringLiteral("A");
            e.Href = FullAddress(href);
            e.ParentTagName = blockTag;
        } else {
            // Plain text is not an element of its own. Below, Position becomes the start of the
            // block, so every spot in its plain text gives the same element.
            break;
        }
        return e;
    }
    e.TagName = blockTag;
    e.ParentTagName = QStringLiteral("BODY");
    e.Position = block.position();
    return e;
}

void TWebView::mouseMoveEvent(QMouseEvent* e)
{
    QTextBrowser::mouseMoveEvent(e);
    PointerOver(e->position().toPoint());
}

// Scrolling brings another element under a pointer that stands still.
void TWebView::scrollContentsBy(int dx, int dy)
{
    QTextBrowser::scrollContentsBy(dx, dy);
    // Without this check, scrolling by keyboard or code would report elements while the pointer is
    // somewhere else.
    if (viewport()->underMouse())
        PointerOver(viewport()->mapFromGlobal(QCursor::pos()));
}

void TWebView::PointerOver(QPoint viewportPos)
{
    const TWebElement element = ElementAt(viewportPos);
    if (element == source_)
        return;
    // Stored before the callback runs, so a handler that asks for the source finds the new
    // element.
    source_ = element;
    if (mouseOver_)
        RunGuarded(mouseOver_);
}

void TWebView::leaveEvent(QEvent* e)
{
    QTextBrowser::leaveEvent(e);
    // Forgetting the element lets it be reported again when the pointer comes back to it. Leaving
    // itself calls no handler.
    source_ = {};
}

// A middle click or Ctrl with the left button on a link goes to OnNewWindow. The base class does
// not see that release, so no anchorClicked follows and the page stays. Away from links the
// release is handled as usual.
void TWebView::mouseReleaseEvent(QMouseEvent* e)
{
    const bool newWindow = e->button() == Qt::MiddleButton
        || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier));
    if (newWindow && !anchorAt(e->position().toPoint()).isEmpty()) {
        e->accept();
        if (OnNewWindow)
            RunGuarded([this] { OnNewWindow(); });
        return;
    }
    QTextBrowser::mouseReleaseEvent(e);
}

QPoint TWebView::ViewportPointOf(int position)
{
    QTextCursor c(document());
    c.setPosition(position);
    // Moving the view's cursor scrolls the position into sight. The rectangles are read after
    // that, as they are relative to the viewport.
    setTextCursor(c);
    ensureCursorVisible();
    const QRect a = cursorRect(c);
    c.setPosition(position + 1);
    const QRect b = cursorRect(c);
    // Aims at the middle of the character: edges at 10 and 30 give 20. At the end of a line the
    // next position lies on another line, so a point 2 pixels in is used.
    const int x = b.top() == a.top() && b.left() > a.left() ? (a.left() + b.left()) / 2 : a.left() + 2;
    return {x, a.center().y()};
}

QPoint TWebView::PointOfText(const QString& text)
{
    const QTextCursor found = document()->find(text);
    if (found.isNull())
        return {};
    // Aims at the middle of the first match: a start of 100 and a length of 5 give position 102.
    // Text that is not found gives a null point.
    return ViewportPointOf(found.selectionStart() + int(text.size()) / 2);
}

// Counts from 0 in document order. A fragment can hold several pictures, one position each, so its
// length is walked too: after a fragment with two, n = 2 is the first picture of the next. Too
// large an n gives a null point.
QPoint TWebView::PointOfPicture(int n)
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            for (int i = 0; i < fragment.length(); ++i) {
                if (n-- == 0)
                    return ViewportPointOf(fragment.position() + i);
            }
        }
    }
    return {};
}

} // namespace platform
