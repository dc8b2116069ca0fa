// The authoring commands' guard: the control panel and the board come back on every way out of a
// command that hid them, unless it handed over to the question editor.

#include "app/skjulvagt.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(HideGuard, BringsTheWindowsBackAndResetsItsFlagsUnlessHandedOver)
{
    QWidget board, panel;
    enum class Out { Return, Throw, HandOver };
    for (Out out : {Out::Return, Out::Throw, Out::HandOver}) {
        board.show();
        panel.show();
        bool newOn = false, redigerOn = false;
        try {
            app::TSkjulVagt vagt({&board, &panel});
            EXPECT_FALSE(board.isVisible());
            EXPECT_FALSE(panel.isVisible());
            vagt.Saet(redigerOn);
            EXPECT_TRUE(redigerOn);
            if (out == Out::Throw)
                throw std::runtime_error("kan ikke læses");
            if (out == Out::HandOver)
                vagt.Overdrag();
        } catch (const std::runtime_error&) {
        }
        const bool back = out != Out::HandOver;
        EXPECT_EQ(board.isVisible(), back) << int(out);
        EXPECT_EQ(panel.isVisible(), back) << int(out);
        EXPECT_EQ(redigerOn, !back) << int(out);
        EXPECT_FALSE(newOn) << int(out); // a flag it did not set stays alone
    }
}
