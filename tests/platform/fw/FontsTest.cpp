/*
 * Checks that font names from another system resolve to installed families of the right pitch, and
 * that the list read through FontCount and Font offers both kinds of names. What is installed
 * differs between machines, so the tests compare with QFontDatabase and not with fixed family
 * names.
 */
#include "platform/fw/Fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "support/QtEnvironment.h"

namespace {

// The other system's font names draw with an installed family of the same kind.
TEST(Fonts, ForeignNamesDrawWithTheNearestInstalledFamily) {
    const struct {
        const char* name;
        bool fixedPitch;
    } cases[] = {{"Monaco", true}, {"Geneva", false}, {"Lucida Grande", false}};
    const QStringList installed = QFontDatabase::families();
    for (const auto& c : cases) {
        // QFontInfo tells which family is really used, whereas QFont would just repeat the name
        // asked for.
        const QFontInfo info(QFont(c.name, 16));
        EXPECT_TRUE(installed.contains(info.family()))
            << c.name << " drew as " << info.family().toStdString();
        EXPECT_EQ(info.fixedPitch(), c.fixedPitch) << c.name << " drew as " << info.family().toStdString();
    }
}

TEST(Fonts, ListHoldsTheInstalledFamiliesAndTheSubstitutedNames) {
    QStringList listed;
    for (int i = 0; i < fw::FontCount(); ++i)
        listed.append(fw::Font(i));
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) {
            EXPECT_TRUE(listed.contains(family)) << family.toStdString();
        }
    for (const char* name : {"Monaco", "Geneva", "Lucida Grande"})
        EXPECT_TRUE(listed.contains(name)) << name;
    // removeDuplicates returns how many entries it took out, so 0 means that no name was listed
    // twice.
    EXPECT_EQ(listed.removeDuplicates(), 0);
    EXPECT_EQ(fw::Font(-1), "");
    EXPECT_EQ(fw::Font(fw::FontCount()), "");
}

}  // namespace
