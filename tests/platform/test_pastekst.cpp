#include "platform/pastekst.h"

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

int DocumentPixels(QPlainTextEdit* m)
{
    return QFontInfo(m->document()->defaultFont()).pixelSize();
}

} // namespace

// A box in a window that is not on the screen is fitted once it shows, with the text it was given
// meanwhile, and from then on whenever its text changes.
TEST(TextFit, AHiddenTextBoxIsFittedWhenItShowsAndThenAtEachNewText)
{
    QWidget vindue;
    vindue.resize(300, 200);
    auto* memo = new QPlainTextEdit(&vindue);
    memo->setGeometry(10, 10, 200, 60);
    QFont f = memo->font();
    f.setPixelSize(27);
    memo->setFont(f);
    HoldTekstInde(memo);
    const QString lang = QStringLiteral("Hvilken by ligger længst mod nord af alle de danske købstæder?");
    memo->setPlainText(lang);

    vindue.show();
    const int passet = DocumentPixels(memo);
    EXPECT_LT(passet, 27);
    const int bredde = memo->viewport()->width() - 2 * int(std::ceil(memo->document()->documentMargin()));
    EXPECT_LE(TekstHoejde(memo->document()->defaultFont(), bredde, lang),
              memo->viewport()->height() - 2 * int(std::ceil(memo->document()->documentMargin())));

    memo->setPlainText(QStringLiteral("Ja"));
    EXPECT_EQ(DocumentPixels(memo), 27);
}
