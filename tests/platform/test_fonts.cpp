// The program's fonts: bold that draws bold, and controls that keep their fonts whatever Qt
// resolves again.

#include "platform/controls.h"
#include "platform/font.h"
#include "platform/skrifter.h"
#include "platform/styles.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The ink of a word drawn in black on white: the sum of its darkness, in whole pixels.
double Blaek(int px, bool fed, const QString& ord)
{
    TFont f;
    f.Height = px;
    f.Style = fed ? TFontStyles(fsBold) : TFontStyles(0);
    QImage img(300, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(f.ToQFont());
    p.setPen(Qt::black);
    p.drawText(4, 40, ord);
    p.end();
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += (255 - qGray(img.pixel(x, y))) / 255.0;
    return sum;
}

} // namespace

// Guards against bold drawing no heavier than regular: the Wine fonts' bold file is marked bold
// but its outlines are the regular weight, so the headings, "Op", "Ned" and "Personer" looked
// regular.
TEST(Fonts, BoldDrawsVisiblyHeavierThanRegularAtTheDesignedSizes)
{
    for (int px : {11, 13, 16, 21, 27})
        for (const char* ord : {"Personer", "Op", "Ned", "Deltagere"})
            EXPECT_GT(Blaek(px, true, ord), 1.25 * Blaek(px, false, ord)) << px << " px \"" << ord << "\"";
}

TEST(Fonts, TheProgramsFamilyIsTahomaWhereTheWineFontsAreInstalled)
{
    if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf") && !QFile::exists("/usr/share/fonts/truetype/wine/tahoma.ttf"))
        GTEST_SKIP() << "fonts-wine not installed";
    TFont f;
    f.Style = fsBold;
    EXPECT_EQ(QFontInfo(f.ToQFont()).family(), "Tahoma");
}

// A window's controls keep their fonts, the window's own or one given them, whatever resolves the
// fonts again: every style, a new parent, the application's font changed.
TEST(Fonts, ControlsKeepTheirDesignedFontsThroughStylesNewParentsAndTheApplicationFont)
{
    QWidget vindue;
    SetPixelFont(&vindue, 11);
    auto* arvet = new QPushButton("Delvis", &vindue);
    auto* egen = new QLabel("Personer", &vindue);
    SetPixelFont(egen, 16, true);
    vindue.show();
    const auto pixels = [](const QWidget* w) { return QFontInfo(w->font()).pixelSize(); };
    const auto fed = [](const QWidget* w) { return QFontInfo(w->font()).bold(); };
    const auto tjek = [&](const char* efter) {
        EXPECT_EQ(pixels(arvet), 11) << efter;
        EXPECT_FALSE(fed(arvet)) << efter;
        EXPECT_EQ(pixels(egen), 16) << efter;
        EXPECT_TRUE(fed(egen)) << efter;
    };
    tjek("at start");
    for (const QString& stil : StyleNames()) {
        ApplyStyle(stil);
        tjek(qPrintable(stil));
    }
    ApplyStyle("Windows");
    tjek("Windows again");

    QWidget andet;
    SetPixelFont(&andet, 30);
    arvet->setParent(&andet);
    EXPECT_EQ(pixels(arvet), 30); // it takes its new window's font
    arvet->setParent(nullptr);
    arvet->setParent(&vindue);
    tjek("back in its window");

    const QFont app = QApplication::font();
    QFont stor = app;
    stor.setPixelSize(25);
    QApplication::setFont(stor);
    tjek("the application's font changed");
    QApplication::setFont(app);
    ApplyStyle("Windows");
}

// A control outside any window with a designed font (a message box) keeps the application's font.
TEST(Fonts, AWindowWithoutADesignedFontIsLeftAlone)
{
    QWidget vindue;
    SetPixelFont(&vindue, 11);
    QWidget boks(&vindue, Qt::Dialog);
    auto* knap = new QPushButton("Ok", &boks);
    EXPECT_FALSE(DesignFont(knap).has_value());
    EXPECT_EQ(DesignFont(&vindue)->pixelSize(), 11);
    ApplyStyle("Jet");
    EXPECT_EQ(QFontInfo(knap->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
    ApplyStyle("Windows");
}
