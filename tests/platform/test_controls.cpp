// The picture control, the drawing copy of a bitmap, a window's drawing buffer and the question box.

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/messagebox.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// A picture whose neighbouring pixels all differ, with white dots the transparent colour takes out.
QImage Portrait(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // One step in x adds 3 to the sum modulo 7, so white dots never touch sideways: row 0 has them
    // at x = 0, 7, 14 and so on. Scaling that mixed white into its neighbours before the colour
    // was taken out would therefore show in many places.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, (x * 3 + y) % 7 == 0 ? qRgb(255, 255, 255) : qRgb((x * 29 + y * 7) % 256, (y * 31) % 256, (x * y) % 256));
    return img;
}

// What the control shows on a background of olive: the picture with its transparency applied,
// stretched into PictureRect in one drawing.
QImage Expected(const TImage& control)
{
    QImage img(control.size(), QImage::Format_RGB32);
    img.fill(ToQColor(clOlive));
    QPainter p(&img);
    // The filter has to be the one the control draws with, because the images are compared pixel
    // for pixel.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(control.PictureRect(), control.Picture().DrawingImage());
    return img;
}

QImage Shown(TImage& control)
{
    QImage img(control.size(), QImage::Format_RGB32);
    img.fill(ToQColor(clOlive));
    // The empty RenderFlags leave out the window background that render() paints by default, so
    // the olive stays wherever the control itself draws nothing.
    control.render(&img, {}, {}, QWidget::RenderFlags());
    return img;
}

} // namespace

TEST(Image, ShowsThePictureStretchedIntoItsRectangleWithWhiteLeftOut)
{
    struct Case {
        const char* name;
        QSize control, picture;
        bool stretch, proportional, transparent;
    };
    // The first case halves both sides exactly. In the second the width decides: 95/214 of 200 is
    // about 89, which leaves free space above and below. Expected asks the control for its
    // PictureRect, so these rows compare the pixels drawn in and around that rectangle, not the
    // choice of it.
    const Case cases[] = {
        {"a board portrait at half its size", {107, 100}, {214, 200}, true, true, true},
        {"a portrait in a narrower control, centred", {95, 100}, {214, 200}, true, true, true},
        {"a small picture grown to fill", {60, 45}, {17, 13}, true, false, false},
        {"a divider strip, its own size", {146, 3}, {146, 3}, true, false, false},
        {"unstretched, centred", {40, 30}, {17, 13}, false, true, true},
    };
    for (const Case& k : cases) {
        // Each case gets a new control, so nothing kept from an earlier picture or size can reach
        // the next one.
        TImage control;
        control.resize(k.control);
        control.Stretch = k.stretch;
        control.Proportional = k.proportional;
        control.SetPicture(Portrait(k.picture.width(), k.picture.height()), k.transparent);
        EXPECT_EQ(Shown(control), Expected(control)) << k.name;
    }
}

TEST(Image, ANewPictureOrSizeIsShownAnew)
{
    TImage control;
    control.resize(107, 100);
    control.SetPicture(Portrait(214, 200), true);
    // Draws once before anything changes, so a scaled copy kept from this drawing would show up as
    // a difference in the checks below.
    Shown(control);

    control.resize(80, 90);
    EXPECT_EQ(Shown(control), Expected(control)) << "after a new size";

    QImage other = Portrait(214, 200);
    // The size and format stay the same and only the pixels change, so telling pictures apart by
    // their size would not be enough. The white dots become black and are now drawn.
    other.invertPixels();
    control.SetPicture(other, true);
    EXPECT_EQ(Shown(control), Expected(control)) << "after a new picture of the same size";

    control.Clear();
    QImage empty(control.size(), QImage::Format_RGB32);
    empty.fill(ToQColor(clOlive));
    EXPECT_EQ(Shown(control), empty) << "after the picture was removed";
}

TEST(Bitmap, DrawingImageTakesOutTheTransparentColourAndKeepsTheRest)
{
    struct Case {
        const char* name;
        QImage::Format format;
        QRgb pixel;
        bool transparent;
        QRgb drawn;
    };
    // The key is matched on red, green and blue only: white with alpha 77 goes as well as opaque
    // white, and what is taken out becomes 0, fully transparent. The alpha 128 of a pixel in
    // another colour has to come through unchanged.
    const Case cases[] = {
        {"an opaque pixel stays as it is", QImage::Format_RGB32, qRgb(10, 20, 30), true, qRgb(10, 20, 30)},
        {"the key colour goes", QImage::Format_RGB32, qRgb(255, 255, 255), true, 0},
        {"half-transparent pixels keep their alpha", QImage::Format_ARGB32, qRgba(10, 20, 30, 128), true, qRgba(10, 20, 30, 128)},
        {"the key colour goes whatever its alpha", QImage::Format_ARGB32, qRgba(255, 255, 255, 77), true, 0},
        {"without transparency the key colour stays", QImage::Format_RGB32, qRgb(255, 255, 255), false, qRgb(255, 255, 255)},
    };
    for (const Case& k : cases) {
        QImage img(3, 2, k.format);
        img.fill(k.pixel);
        TBitmap b(img);
        b.Transparent = k.transparent;
        b.TransparentColor = clWhite;
        const QImage drawn = b.DrawingImage();
        // The picture has one colour throughout, so any pixel would do; this is the last one, in
        // the corner a loop that stops too early would miss.
        EXPECT_EQ(drawn.pixel(2, 1), k.drawn) << k.name;
        if (k.transparent) {
            EXPECT_EQ(drawn.format(), QImage::Format_ARGB32) << k.name;
        }
    }
}

TEST(Window, ItsDrawingBufferCanBeMadeBeforeTheFirstPaint)
{
    QWidget window;
    window.resize(173, 91);
    PrepareDrawingBuffer(&window); // not on screen yet: nothing to make, and no harm
    window.show();
    // A child made after its window is shown stays hidden itself, so the call below has to work
    // from the window and not from the child's own state. The window owns the child and deletes
    // it.
    QWidget* child = new QWidget(&window);
    PrepareDrawingBuffer(child); // a control stands for its window
    ASSERT_NE(window.backingStore(), nullptr);
    EXPECT_EQ(window.backingStore()->size(), QSize(173, 91));
}

// Guards against a question whose Enter answers "Ja" where the program wants the safe answer, and
// against an Esc that does anything but "Nej".
TEST(QuestionBox, EnterGivesTheStandardAnswerAndEscNej)
{
    for (const auto standard : {platform::TStandardSvar::Ja, platform::TStandardSvar::Nej}) {
        const auto box = platform::SpoergBoks("Vil du afslutte den igangværende quiz?", standard, nullptr);
        // The buttons are found by object name, not by text, so these names must stay as they are
        // in the box even if a label changes.
        auto* ja = box->findChild<QPushButton*>("ja");
        auto* nej = box->findChild<QPushButton*>("nej");
        ASSERT_NE(ja, nullptr);
        ASSERT_NE(nej, nullptr);
        EXPECT_EQ(ja->text(), "Ja");
        EXPECT_EQ(nej->text(), "Nej");
        // The box is never shown here: the default button is the one Enter presses and the escape
        // button the one Esc presses, so reading both is enough.
        EXPECT_EQ(box->defaultButton(), standard == platform::TStandardSvar::Ja ? ja : nej);
        EXPECT_EQ(box->escapeButton(), nej);
    }
}

// Guards against a box whose Esc, close button or Enter gives anything but the safe answers: Esc
// and closing keep the typed text ("Annuller"), Enter saves ("Ja").
TEST(YesNoCancelBox, EachButtonGivesItsAnswerAndEscOrClosingAnnuller)
{
    const struct {
        const char* what;
        std::function<void(QMessageBox&)> svar;
        platform::TJaNejAnnuller forventet;
        // Rows that leave this out ask for a box where Enter means "Ja"; only the last row sets
        // it.
        platform::TJaNejAnnuller standard = platform::TJaNejAnnuller::Ja;
    } rows[] = {
        {"Ja", [](QMessageBox& b) { b.findChild<QPushButton*>("ja")->click(); }, platform::TJaNejAnnuller::Ja},
        {"Nej", [](QMessageBox& b) { b.findChild<QPushButton*>("nej")->click(); }, platform::TJaNejAnnuller::Nej},
        {"Annuller", [](QMessageBox& b) { b.findChild<QPushButton*>("annuller")->click(); },
         platform::TJaNejAnnuller::Annuller},
        {"Esc",
         [](QMessageBox& b) {
             // sendEvent delivers the key at once, so the box has handled it before the lambda
             // returns and no event loop is needed.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&b, &esc);
         },
         platform::TJaNejAnnuller::Annuller},
        {"closed", [](QMessageBox& b) { b.close(); }, platform::TJaNejAnnuller::Annuller},
        {"Enter",
         [](QMessageBox& b) {
             // Return goes to the box and not to a button, so it is the dialog that has to pick
             // its default button.
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QCoreApplication::sendEvent(&b, &enter);
         },
         platform::TJaNejAnnuller::Ja},
        {"Enter, when Nej is the standard answer",
         [](QMessageBox& b) {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QCoreApplication::sendEvent(&b, &enter);
         },
         platform::TJaNejAnnuller::Nej, platform::TJaNejAnnuller::Nej},
    };
    for (const auto& row : rows) {
        const auto box = platform::JaNejAnnullerBoks("Vil du gemme ændringerne i spørgsmål 5?", nullptr, row.standard);
        QStringList tekster;
        for (const char* navn : {"ja", "nej", "annuller"})
            tekster << box->findChild<QPushButton*>(navn)->text();
        EXPECT_EQ(tekster, (QStringList{"Ja", "Nej", "Annuller"})) << row.what;
        // show() returns at once where exec() would wait for an answer. The box has to be visible
        // for the Enter rows, since QDialog presses its default button only when that button is
        // visible.
        box->show();
        row.svar(*box);
        // The answer is read from the box after it has closed, so the box must not delete itself
        // on closing.
        EXPECT_EQ(platform::JaNejAnnullerSvar(*box), row.forventet) << row.what;
    }
}
