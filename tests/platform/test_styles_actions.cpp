/*
 * Checks styles and actions, both of which work through state shared by the whole program. A style
 * switch changes what system colours resolve to, so each style test first applies the style it
 * starts from. An action passes its state on to a bound button when the idle updates run.
 */
#include "platform/action.h"
#include "platform/color.h"
#include "platform/styles.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace platform;

TEST(Styles, SwitchingChangesTheSystemColoursCanvasesResolve)
{
    ApplyStyle("Jet");
    // Kept as a resolved colour, because clBtnFace itself is the same constant under either style.
    const TColor jetFace = ColorToRGB(clBtnFace);
    ApplyStyle("sky"); // letter case does not matter
    EXPECT_EQ(ActiveStyle(), "Sky");
    EXPECT_NE(ColorToRGB(clBtnFace), jetFace);
    EXPECT_EQ(StyleNames().size(), 5);
}

TEST(Styles, AnUnknownNameIsReportedAndTheStyleInForceStays)
{
    ApplyStyle("Sky");
    EXPECT_THROW(ApplyStyle("Neon"), EStyleError);
    EXPECT_EQ(ActiveStyle(), "Sky");
}

TEST(Actions, UpdateHandlersRunAtIdleAndBoundButtonsFollow)
{
    bool allowed = false;
    int executed = 0;
    TAction action;
    action.SetCaption("Start ny quiz");
    // The part after the bar is what the button later shows as its status tip.
    action.SetHint("Vælg quiz|Vælg hvilken quiz der skal anvendes");
    action.OnUpdate = [&](TAction& a) { a.SetEnabled(allowed); };
    action.OnExecute = [&] { ++executed; };
    QPushButton button;
    BindButton(&button, &action);

    RunIdleUpdates();
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(action.Execute()); // disabled actions do not run
    allowed = true;
    RunIdleUpdates();
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.text(), "Start ny quiz");
    EXPECT_EQ(button.statusTip(), "Vælg hvilken quiz der skal anvendes");
    button.click();
    EXPECT_EQ(executed, 1);
}
