#include "platform/controls.h"

#include "platform/skrifter.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace platform {

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::SetPicture(const TBitmap& bmp)
{
    picture_ = bmp;
    drawn_ = QImage();
    update();
}

void TImage::SetPicture(const QImage& img, bool transparentWhite)
{
    TBitmap b(img);
    b.Transparent = transparentWhite;
    b.TransparentColor = clWhite;
    SetPicture(b);
}

void TImage::LoadFromFile(const QString& path, bool transparentWhite, QSize maks)
{
    TBitmap b;
    b.LoadFromFile(path, maks);
    b.Transparent = transparentWhite;
    b.TransparentColor = clWhite;
    SetPicture(b);
}

void TImage::Clear()
{
    SetPicture(TBitmap());
}

QRect TImage::PictureRect() const
{
    if (picture_.Empty())
        return {};
    const QSize own(picture_.Width(), picture_.Height());
    if (!Stretch)
        return Center ? QRect((width() - own.width()) / 2, (height() - own.height()) / 2, own.width(), own.height())
                      : QRect(QPoint(0, 0), own);
    if (!Proportional)
        return rect();
    QSize s = own.scaled(size(), Qt::KeepAspectRatio);
    if (s.width() < 1 || s.height() < 1)
        return {};
    return Center ? QRect((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height())
                  : QRect(QPoint(0, 0), s);
}

// The picture with its transparency applied. Transparent pictures are keyed into one image that
// all picture controls share, so the boards' portraits do not each allocate (and fault in) a copy
// of their own at every scaling.
QImage TImage::DrawingPicture() const
{
    if (!picture_.Transparent)
        return picture_.Image();
    static QImage shared;
    if (shared.width() < picture_.Width() || shared.height() < picture_.Height())
        shared = QImage(std::max(shared.width(), picture_.Width()), std::max(shared.height(), picture_.Height()),
                        QImage::Format_ARGB32);
    picture_.KeyInto(shared);
    // A view of the keyed part, without copying it.
    return QImage(shared.constBits(), picture_.Width(), picture_.Height(), shared.bytesPerLine(), QImage::Format_ARGB32);
}

void TImage::paintEvent(QPaintEvent*)
{
    const QRect r = PictureRect();
    if (r.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF() * TegneSkala();
    const QSize pixels = (QSizeF(r.size()) * dpr).toSize();
    if (dpr != devicePixelRatioF() && Kilde && !pixels.isEmpty()) {
        if (drawn_.size() != pixels || drawn_.devicePixelRatio() != dpr) {
            // Enlarged: the picture drawn afresh at the size it lands in.
            TBitmap fresh(Kilde(pixels));
            fresh.Transparent = picture_.Transparent;
            fresh.TransparentColor = picture_.TransparentColor;
            const QImage picture = fresh.DrawingImage();
            // An opaque picture stays opaque, so that it is copied rather than blended.
            drawn_ = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            drawn_.setDevicePixelRatio(dpr);
        }
    } else if (drawn_.size() != pixels || drawn_.devicePixelRatio() != dpr) {
        // Scaled whole into a picture of its own, then copied: the same pixels as scaling it
        // onto the screen in one go. The rows are scaled a band at a time: Qt hands a drawing of
        // many rows to helper threads and waits for them, which costs more than it saves here.
        drawn_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn_.fill(Qt::transparent);
        const QImage picture = DrawingPicture();
        constexpr int kBandRows = 48;
        for (int top = 0; top < pixels.height(); top += kBandRows) {
            QImage band(drawn_.scanLine(top), pixels.width(), std::min(kBandRows, pixels.height() - top),
                        drawn_.bytesPerLine(), drawn_.format());
            QPainter scale(&band);
            scale.setRenderHint(QPainter::SmoothPixmapTransform, true);
            scale.translate(0, -top);
            scale.drawImage(QRectF(QPointF(0, 0), QSizeF(r.size()) * dpr), picture);
        }
        drawn_.setDevicePixelRatio(dpr);
    }
    QPainter p(this);
    if (TegneSkala() != 1.0)
        DrawOnDevicePixels(p, r.topLeft(), drawn_);
    else
        p.drawImage(r.topLeft(), drawn_);
}

TImageButton::TImageButton(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize TImageButton::sizeHint() const
{
    return {129, 56};
}

void TImageButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    const QIcon icon = opt.icon;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    const QRect area = rect().adjusted(4, 4, -4, -4);
    const int iconSize = icon.isNull() ? 0 : std::min(32, area.height() / 2);
    int y = area.top();
    if (!icon.isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        icon.paint(&p, QRect(area.left() + (area.width() - iconSize) / 2, y, iconSize, iconSize), Qt::AlignCenter, mode);
        y += iconSize + 2;
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(QRect(area.left(), y, area.width(), area.bottom() - y), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
}

} // namespace platform

namespace platform {

QLabel* NewLabel(QWidget* parent, const QString& text, int px, QRect geometry, Qt::Alignment align, bool bold)
{
    auto* l = new QLabel(text, parent);
    SetPixelFont(l, px, bold);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

QPlainTextEdit* NewReadOnlyMemo(QWidget* parent, QRect geometry, int px)
{
    auto* m = new QPlainTextEdit(parent);
    m->setReadOnly(true);
    m->setFocusPolicy(Qt::NoFocus);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetPixelFont(m, px);
    m->setGeometry(geometry);
    return m;
}

TImage* NewStretchedPicture(QWidget* parent, QRect geometry, const QImage& img)
{
    auto* t = new TImage(parent);
    t->Proportional = false;
    t->setGeometry(geometry);
    t->SetPicture(img, false);
    return t;
}

void SetPixelFont(QWidget* w, int px, bool bold)
{
    TFont f;
    f.Height = px;
    f.Style = bold ? TFontStyles(fsBold) : TFontStyles(0);
    SetDesignFont(w, f.ToQFont());
}

void PrepareDrawingBuffer(QWidget* window)
{
    if (QBackingStore* store = window->window()->backingStore())
        store->resize(window->window()->size());
}

void CentreOnScreen(QWidget* window)
{
    QWidget* w = window->window();
    QScreen* screen = w->parentWidget() ? w->parentWidget()->window()->screen() : nullptr;
    if (!screen)
        screen = w->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame (title bar and border) is centred. Before the window has been on screen its frame
    // is not known yet: it is taken to be as wide as the frame of the window it belongs to, and
    // the frame is put at its place once it is known, so the first show lands where every later
    // one does.
    const QRect area = screen->availableGeometry();
    QSize size = w->frameGeometry().size();
    if (w->frameGeometry() == w->geometry()) {
        const QWidget* eier = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (eier && eier->frameGeometry() != eier->geometry())
            size += eier->frameGeometry().size() - eier->geometry().size();
    }
    MoveFrameTo(w, QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2));
}

namespace {

// Waits for the window's frame to become known, then runs its task, once.
class TRammeVenter : public QObject {
public:
    TRammeVenter(QWidget* window, std::function<void()> fn, bool flytter)
        : QObject(window)
        , window_(window)
        , fn_(std::move(fn))
        , flytter_(flytter)
    {
        window->installEventFilter(this);
    }

    bool Flytter() const { return flytter_; }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The frame shows up once the window manager has framed the window: its first paint.
        if (watched == window_ && e->type() != QEvent::DeferredDelete && window_->isVisible()
            && window_->frameGeometry() != window_->geometry()) {
            window_->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] {
                if (window_)
                    fn_();
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> fn_;
    bool flytter_;
};

} // namespace

void MoveFrameTo(QWidget* window, QPoint pos)
{
    for (QObject* c : window->children())
        if (auto* old = dynamic_cast<TRammeVenter*>(c); old && old->Flytter())
            delete old;
    window->move(pos);
    if (!window->isVisible() || window->frameGeometry() == window->geometry())
        new TRammeVenter(window, [window, pos] {
            if (window->pos() != pos)
                window->move(pos);
        }, true);
}

void NaarRammenKendes(QWidget* window, std::function<void()> fn)
{
    fn();
    if (!window->isVisible() || window->frameGeometry() == window->geometry())
        new TRammeVenter(window, std::move(fn), false);
}

} // namespace platform
