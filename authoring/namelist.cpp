/*
 * Draws the name lists of the dialogs and searches them. A private delegate paints each row and
 * fixes its height, while the list class converts between rows and a QStringList. The names live
 * only in the item texts, so a changed text shows up at once in what is read back.
 */
#include "authoring/namelist.h"

#include "platform/canvas.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace authoring {

namespace {

class TNavneDelegate : public QStyledItemDelegate {
public:
    TNavneDelegate(QObject* parent, platform::TColor marker, int height)
        : QStyledItemDelegate(parent)
        , marker_(marker)
        , height_(height)
    {
    }

    // The height is the same for every row, which setUniformItemSizes in the list's constructor
    // relies on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {100, height_}; }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        p->save();
        p->fillRect(r, selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        // Ten pixels from offset 5 end at offset 14, clear of the silver line, which lies at
        // offset 16 in an item 17 high.
        p->fillRect(QRect(r.left() + 2, r.top() + 5, 10, 10), platform::ToQColor(marker_));
        p->setFont(option.font);
        p->setPen(selected ? pal.color(QPalette::HighlightedText)
                           : pal.color(option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QFontMetrics fm(option.font);
        // Drawing at a point places the baseline of the text, so the ascent is added to bring the
        // letters down into the item.
        p->drawText(QPoint(r.left() + 14, r.top() + 1 + fm.ascent()), index.data().toString());
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(192, 192, 192));
        // The item the keyboard is at, while the list has the keyboard: a dotted ring.
        if (option.state & QStyle::State_HasFocus) {
            p->setPen(QPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text), 1, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            // A one-pixel outline reaches one pixel beyond the rectangle's width and height: -1
            // keeps the right edge inside the item, and -2 keeps the lower edge above the silver
            // line.
            p->drawRect(r.adjusted(0, 0, -1, -2));
        }
        p->restore();
    }

private:
    platform::TColor marker_;
    int height_;
};

} // namespace

TNavneListe::TNavneListe(QWidget* parent, platform::TColor markerColour, int itemHeight)
    : QListWidget(parent)
{
    // The view does not take ownership of a delegate; the list frees it as its parent.
    setItemDelegate(new TNavneDelegate(this, markerColour, itemHeight));
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TNavneListe::SetNavne(const QStringList& navne)
{
    clear();
    addItems(navne);
}

QStringList TNavneListe::Navne() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

void TNavneListe::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListWidget::mouseDoubleClickEvent(e);
    // Calling an unset std::function would throw.
    if (OnDblClick)
        OnDblClick();
}

bool TNavneListe::Indeholder(const QString& navn) const
{
    // Whole names are compared: "Ann" does not match "Anna".
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(navn, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace authoring
