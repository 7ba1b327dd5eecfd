/*
 * Checks which look a link label takes as the mouse enters, presses, releases and leaves. Each
 * handler returns the look to apply, and onMouseUp also says whether to open the address. A
 * release inside marks the link visited, which changes its resting look until onOpen() starts it
 * afresh.
 */
#include "controls/HyperlinkLogic.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {
// Gives the four states different looks, so a mix-up of two states shows in a comparison.
HyperlinkLogic StyledLink() {
    HyperlinkLogic link;
    link.URL = "https://example.org/";
    link.LinkTextColor = Qt::blue;
    link.LinkTextUnderline = true;
    link.HoverTextColor = Qt::red;
    link.HoverTextBold = true;
    link.ActiveTextColor = Qt::green;
    link.ActiveTextItalic = true;
    link.VisitedTextColor = Qt::magenta;
    link.VisitedTextUnderline = true;
    link.VisitedTextItalic = true;
    return link;
}
}  // namespace

TEST(HyperlinkLogic, LabelWithoutTextShowsItsAddressAndOneWithTextKeepsIt) {
    HyperlinkLogic link = StyledLink();
    QString empty;
    EXPECT_EQ(link.onOpen(empty), link.LinkStyle());
    EXPECT_EQ(empty, "https://example.org/");
    QString own = "Email me";
    link.onOpen(own);
    EXPECT_EQ(own, "Email me");
}

TEST(HyperlinkLogic, LooksFollowTheMouse) {
    HyperlinkLogic link = StyledLink();
    QString text;
    link.onOpen(text);
    // The fields are colour, bold, italic and underline, in that order.
    EXPECT_EQ(link.onMouseEnter(), (LinkLook{Qt::red, true, false, false}));
    EXPECT_EQ(link.onMouseDown(), (LinkLook{Qt::green, false, true, false}));
    // The argument tells whether the mouse was released over the label.
    const auto release = link.onMouseUp(true);
    EXPECT_TRUE(release.openURL);
    EXPECT_EQ(release.look, (LinkLook{Qt::magenta, false, true, true}));
    EXPECT_EQ(link.onMouseExit(), link.VisitedStyle());
    EXPECT_EQ(link.onMouseEnter(), link.HoverStyle()) << "hover look also once visited";
    EXPECT_EQ(link.onMouseExit(), link.VisitedStyle());
    // The text is no longer empty, so this call keeps it and only clears the visited mark.
    link.onOpen(text);
    EXPECT_FALSE(link.Visited()) << "every opening starts unvisited";
    EXPECT_EQ(link.onMouseExit(), link.LinkStyle());
}

TEST(HyperlinkLogic, PressReleasedOutsideTheLabelOpensNothing) {
    HyperlinkLogic link = StyledLink();
    QString text;
    link.onOpen(text);
    link.onMouseDown();
    const auto release = link.onMouseUp(false);
    EXPECT_FALSE(release.openURL);
    EXPECT_FALSE(link.Visited());
    // Outside the label, the look falls back to the plain link and not to the hover look.
    EXPECT_EQ(release.look, link.LinkStyle());
}

TEST(HyperlinkLogic, SettingsLeftAloneGiveBlackPlainText) {
    HyperlinkLogic link;
    const LinkLook plain{Qt::black, false, false, false};
    for (const LinkLook& look :
         {link.LinkStyle(), link.HoverStyle(), link.ActiveStyle(), link.VisitedStyle()})
        EXPECT_EQ(look, plain);
}
