/*
 * Shrinks text until it lies whole in its control. PasTekst steps down one pixel at a time and
 * picks font and flags for a box; the label and button filters call it inside each paint event and
 * draw the result themselves. The text box and list helpers instead set a fitted font when text,
 * font or size changes, and let Qt draw or lay out with it. HoldTekstInde attaches the helper that
 * matches the control, and the control owns it from then on.
 */
#include "platform/pastekst.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A pixel to spare at each end of a line and above and below wrapped lines, for the ink that
// reaches past a letter's advance.
constexpr qreal kLuft = 2;

// The font's size in pixels. pixelSize() is -1 for a font set in points, so the size then comes
// from the font Qt really resolved.
int Pixels(const QFont& f)
{
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

QFont IStoerrelse(QFont f, int px)
{
    f.setPixelSize(px);
    return f;
}

// The floor for the fitting loops, never above the font's own size, so a loop going down from
// there tries at least one size. A 24 px font with mindstePx 0 gives 9; with mindstePx 30 it gives
// 24.
int Mindst(const QFont& f, int mindstePx)
{
    const int stoerst = Pixels(f);
    return std::min(stoerst, mindstePx > 0 ? mindstePx : MindsteSkrift(stoerst));
}

// --- a label -----------------------------------------------------------------------------------

class TLabelPasser : public QObject {
public:
    TLabelPasser(QLabel* l, int mindste)
        : QObject(l)
        , mindste_(mindste)
    {
        l->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* l = static_cast<QLabel*>(o);
        // An empty label is left to its own painting; only one with text is drawn here.
        if (e->type() != QEvent::Paint || l->text().isEmpty())
            return false;
        QPainter p(l);
        const int m = l->margin();
        const QRect boks = l->contentsRect().adjusted(m, m, -m, -m);
        const TPasning pas = PasTekst(l->font(), boks.size(), l->text(), mindste_);
        p.setFont(pas.Font);
        // visualAlignment swaps left and right for right-to-left layouts; the flags from PasTekst
        // add how the lines break.
        const int flags = int(QStyle::visualAlignment(l->layoutDirection(), l->alignment())) | pas.Flags;
        // The box is narrowed by Indryk on both sides because PasTekst measured wrapped lines at
        // that smaller width; drawing at the full width could break them elsewhere than measured.
        l->style()->drawItemText(&p, boks.adjusted(pas.Indryk, 0, -pas.Indryk, 0), flags, l->palette(), l->isEnabled(), l->text(),
                                 l->foregroundRole());
        // Returning true keeps the event from the label, which would otherwise paint its own text
        // as well.
        return true;
    }

private:
    int mindste_;
};

// --- a push button -----------------------------------------------------------------------------

// Opens the button's own description of how it is drawn.
struct TKnapAdgang : QPushButton {
    using QPushButton::initStyleOption;
};

class TKnapPasser : public QObject {
public:
    TKnapPasser(QPushButton* b, int mindste)
        : QObject(b)
        , mindste_(mindste)
    {
        b->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* b = static_cast<QPushButton*>(o);
        // A button with an icon keeps Qt's own drawing, since the code below places only text.
        if (e->type() != QEvent::Paint || b->text().isEmpty() || !b->icon().isNull())
            return false;
        QStylePainter p(b);
        QStyleOptionButton opt;
        (b->*(&TKnapAdgang::initStyleOption))(&opt);
        // The text is taken out of the option so the style draws just the button itself; it is
        // drawn afterwards in the fitted font, inside the contents rectangle the style reports.
        const QString tekst = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QRect boks = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const TPasning pas = PasTekst(b->font(), boks.size(), tekst, mindste_);
        p.setFont(pas.Font);
        b->style()->drawItemText(&p, boks.adjusted(pas.Indryk, 0, -pas.Indryk, 0), Qt::AlignCenter | pas.Flags, opt.palette,
                                 b->isEnabled(), tekst, QPalette::ButtonText);
        return true;
    }

private:
    int mindste_;
};

// --- a read-only text box ----------------------------------------------------------------------

class TMemoPasser : public QObject {
public:
    TMemoPasser(QPlainTextEdit* m, int mindste)
        : QObject(m)
        , memo_(m)
        , mindste_(mindste)
    {
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->installEventFilter(this);
        // Whatever changes the document's text starts a new fitting, so callers need not ask for
        // one.
        connect(m->document(), &QTextDocument::contentsChanged, this, [this] { Pas(); });
        Pas();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FontChange:
            // The box gives its document its own font first; the fitted one follows.
            static_cast<QObject*>(memo_)->event(e);
            Pas();
            // The event was already delivered by hand above, so true keeps it from reaching the
            // box a second time.
            return true;
        case QEvent::Resize:
        case QEvent::Show:
            Pas();
            break;
        default:
            break;
        }
        return false;
    }

    void Pas()
    {
        // A hidden box is fitted when it shows: fitting measures the text in each type size
        // tried, and a box that never shows (the question display at start) costs nothing.
        if (travl_ || !qobject_cast<QPlainTextEdit*>(memo_) || !memo_->isVisible())
            return;
        // Calls that arrive while a fitting is under way return at once, until the flag is cleared
        // at the end.
        travl_ = true;
        QTextDocument* doc = memo_->document();
        const int margen = int(std::ceil(doc->documentMargin()));
        // The document keeps its margin on all four sides, so a 200 by 60 viewport with margin 4
        // leaves 192 by 52 for text.
        const QSize boks = memo_->viewport()->size() - QSize(2 * margen, 2 * margen);
        const QFont f = memo_->font();
        const QString tekst = memo_->toPlainText();
        int px = Pixels(f);
        const int mindst = Mindst(f, mindste_);
        // Goes down a pixel at a time while the text is too tall, and stops at the floor even if
        // it still is.
        while (px > mindst && TekstHoejde(IStoerrelse(f, px), boks.width(), tekst) > boks.height())
            --px;
        const QFont ny = IStoerrelse(f, px);
        // Set only on a real change, which spares the document a needless new layout. The
        // control's own font stays untouched, so later fittings start from the full size again.
        if (doc->defaultFont() != ny)
            doc->setDefaultFont(ny);
        memo_->verticalScrollBar()->setValue(0);
        travl_ = false;
    }

private:
    QPlainTextEdit* memo_;
    int mindste_;
    bool travl_ = false;
};

// --- a list ------------------------------------------------------------------------------------

// The list's lines, each wrapped to the list's width, in one type for all that lets every line
// show.
class TListePasser : public QStyledItemDelegate {
public:
    static constexpr int kMargen = 2; // left and right of a line

    // Becomes the list's delegate and event filter at once. Item sizes must not be treated as
    // uniform, since wrapped lines differ in height. The model's signals cover lines added,
    // removed, replaced or edited, and the filter covers font and size.
    TListePasser(QListWidget* liste, int mindste)
        : QStyledItemDelegate(liste)
        , liste_(liste)
        , mindste_(mindste)
    {
        liste->setItemDelegate(this);
        liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        liste->setUniformItemSizes(false);
        liste->setResizeMode(QListView::Adjust);
        liste->installEventFilter(this);
        QAbstractItemModel* model = liste->model();
        const auto pas = [this] { Pas(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, pas);
        connect(model, &QAbstractItemModel::rowsRemoved, this, pas);
        connect(model, &QAbstractItemModel::modelReset, this, pas);
        connect(model, &QAbstractItemModel::dataChanged, this, pas);
        Pas();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::Resize)
            Pas();
        return false;
    }

    // Uses skrift_, not the option's font, so it is right only after Pas has chosen the size. The
    // height is rounded up just as Pas does when it adds the lines together.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const QString tekst = index.data(Qt::DisplayRole).toString();
        const QFontMetricsF fm(skrift_);
        const int bredde = Bredde();
        return {bredde + 2 * kMargen, int(std::ceil(LinjeHoejde(fm, bredde, tekst)))};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString tekst = index.data(Qt::DisplayRole).toString();
        p->save();
        p->setFont(skrift_);
        p->setPen(option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QFontMetricsF fm(skrift_);
        const QRectF r = QRectF(option.rect).adjusted(kMargen, 0, -kMargen, 0);
        // Same font and wrapping rule as in sizeHint, so the drawn lines take the room that was
        // set aside for them.
        p->drawText(r, Qt::AlignLeft | Qt::AlignTop | Ombrydning(fm, r.width(), tekst), tekst);
        p->restore();
    }

private:
    // At least 1, so a viewport narrower than the margins gives no zero or negative width to wrap
    // at.
    int Bredde() const { return std::max(1, liste_->viewport()->width() - 2 * kMargen); }

    // Wrapped at the words, or anywhere where a word is longer than the line.
    static int Ombrydning(const QFontMetricsF& fm, qreal bredde, const QString& tekst)
    {
        // The height of 1e6 stands for no limit. Word wrapping leaves an overlong word sticking
        // out, which shows as a rectangle wider than the line.
        const QRectF r = fm.boundingRect(QRectF(0, 0, bredde, 1e6), Qt::TextWordWrap, tekst);
        return r.width() <= bredde ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
    }

    static qreal LinjeHoejde(const QFontMetricsF& fm, qreal bredde, const QString& tekst)
    {
        return fm.boundingRect(QRectF(0, 0, bredde, 1e6), Ombrydning(fm, bredde, tekst), tekst).height();
    }

    // Finds one size for the whole list: the largest at which the heights of all lines together
    // stay within the viewport, or the floor. The list's own font is left alone, as it is the
    // starting size for the next fitting.
    void Pas()
    {
        // A list being destroyed empties its model after it has stopped being a list.
        if (!qobject_cast<QListWidget*>(liste_))
            return;
        const QFont f = liste_->font();
        const int bredde = Bredde();
        const int hoejde = liste_->viewport()->height();
        int px = Pixels(f);
        const int mindst = Mindst(f, mindste_);
        const auto samlet = [&](int stoerrelse) {
            const QFontMetricsF fm(IStoerrelse(f, stoerrelse));
            qreal h = 0;
            for (int i = 0; i < liste_->count(); ++i)
                h += std::ceil(LinjeHoejde(fm, bredde, liste_->item(i)->text()));
            return h;
        };
        while (px > mindst && samlet(px) > hoejde)
            --px;
        skrift_ = IStoerrelse(f, px);
        // The items must be laid out again after skrift_ is set, because the row heights come from
        // sizeHint, which reads it.
        liste_->doItemsLayout();
        // When even the smallest type is too tall, the end of the list is shown rather than the
        // start.
        if (samlet(px) > hoejde)
            liste_->scrollToBottom();
    }

    QListWidget* liste_;
    int mindste_;
    QFont skrift_;
};

} // namespace

// A third of the size, but no less than 9, and never more than px itself: 30 gives 10, 18 gives 9,
// and 7 stays 7.
int MindsteSkrift(int px)
{
    return std::min(px, std::max(9, px / 3));
}

TPasning PasTekst(const QFont& f, QSize boks, const QString& tekst, int mindstePx)
{
    TPasning pas;
    pas.Font = f;
    // Empty text returns here with the font unchanged and counts as fitting.
    pas.Flags = Qt::TextSingleLine;
    if (tekst.isEmpty())
        return pas;
    // Air is taken from both ends of the line: a box 100 wide leaves 96 for text.
    const qreal bredde = boks.width() - 2 * kLuft;
    const int hoejde = boks.height();
    // Text with a line break skips the single-line try, because Qt::TextSingleLine would turn the
    // break into a space.
    const bool enLinje = !tekst.contains(QLatin1Char('\n'));
    for (int px = Pixels(f), mindst = Mindst(f, mindstePx); px >= mindst; --px) {
        const QFont g = IStoerrelse(f, px);
        const QFontMetricsF fm(g);
        if (enLinje && fm.horizontalAdvance(tekst) <= bredde && fm.height() <= hoejde)
            return {g, Qt::TextSingleLine, true};
        // Wrapping needs room for two lines. With a line height of 15 and a box 28 high, 30 is too
        // much, so the next smaller size is tried on one line.
        if (2 * fm.height() > hoejde && enLinje)
            continue;
        // Both ways of wrapping are tried before the type gets smaller, so a word too long for the
        // line is broken at this size if the height allows it.
        for (int flag : {int(Qt::TextWordWrap), int(Qt::TextWrapAnywhere)}) {
            const QRectF r = fm.boundingRect(QRectF(0, 0, bredde, 1e6), flag, tekst);
            if (r.width() <= bredde && r.height() + 2 * kLuft <= hoejde)
                return {g, flag, true, int(kLuft)};
        }
    }
    // Nothing fitted: the smallest type is used, broken anywhere, and Passer is false so a caller
    // can tell.
    return {IStoerrelse(f, Mindst(f, mindstePx)), Qt::TextWrapAnywhere, false, int(kLuft)};
}

// Each paragraph gets its own QTextLayout, and the heights of all their lines are added. Leading
// is counted in each line, and the sum is rounded up so that part of a pixel still counts as
// height.
int TekstHoejde(const QFont& f, int bredde, const QString& tekst)
{
    qreal h = 0;
    for (const QString& afsnit : tekst.split(QLatin1Char('\n'))) {
        QTextLayout layout(afsnit, f);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(bredde);
            h += line.height();
        }
        layout.endLayout();
    }
    return int(std::ceil(h));
}

// The label is the parent of the new object and deletes it, so the pointer need not be kept. The
// other overloads work the same way.
void HoldTekstInde(QLabel* l, int mindstePx)
{
    new TLabelPasser(l, mindstePx);
}

void HoldTekstInde(QPushButton* b, int mindstePx)
{
    new TKnapPasser(b, mindstePx);
}

void HoldTekstInde(QPlainTextEdit* m, int mindstePx)
{
    new TMemoPasser(m, mindstePx);
}

void HoldTekstInde(QListWidget* liste, int mindstePx)
{
    new TListePasser(liste, mindstePx);
}

} // namespace platform
