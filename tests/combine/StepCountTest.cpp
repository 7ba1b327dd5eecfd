// Step 1's count: the refusals and their texts, the accepted counts.

#include <gtest/gtest.h>

#include "combine/StepCount.h"

namespace combine {
namespace {

const QString kPositive = QStringLiteral(
    "Please Enter a Valid Number!\n\nHow many movies do you want to combine ? Please enter only a positive "
    "number here.");
const QString kTwoOrMore =
    QStringLiteral("Please Enter a Valid Number!\n\nThis assistant will help you to combine 2 or more movies.");
const QString kMoreThanTen = QStringLiteral(
    "Please Enter a Valid Number!\n\nCombining more than 10 movies is not supported.\nWorkaround: You can "
    "combine 10 movies at a time and combine the resulting movies.");

// The fraction is dropped before the test, so 0.5 counts as 0 and 1.9 as 1. 4294967298 is 2^32 + 2
// and -4294967294 is -2^32 + 2: cut to 32 bits both would become 2 and pass, so the range has to
// be tested on the wide value. Text that is no number gets the same message as zero.
TEST(StepCount, RefusalsAndTheirTexts) {
    const struct {
        const char* text;
        QString message;
    } cases[] = {
        {"0", kPositive},           {"-3", kPositive},         {"abc", kPositive},       {"", kPositive},
        {"0.5", kPositive},         {"1", kTwoOrMore},         {"1.9", kTwoOrMore},      {"11", kMoreThanTen},
        {"4294967298", kMoreThanTen}, {"1e300", kMoreThanTen}, {"-4294967294", kPositive},
    };
    for (const auto& c : cases) {
        const CountCheck check = CheckMovieCount(QString::fromLatin1(c.text));
        EXPECT_FALSE(check.count) << c.text;
        EXPECT_EQ(check.message, c.message) << c.text;
    }
}

// The upper limit applies to the whole number, so 10.9 passes as 10 although it is more than 10.
TEST(StepCount, TwoToTenPassWithTheirWholeNumber) {
    const struct {
        const char* text;
        int32_t count;
    } cases[] = {{"2", 2}, {"10", 10}, {"2.5", 2}, {"10.9", 10}, {"7", 7}};
    for (const auto& c : cases) {
        const CountCheck check = CheckMovieCount(QString::fromLatin1(c.text));
        // The count is dereferenced next, so a refusal has to end the test here.
        ASSERT_TRUE(check.count) << c.text;
        EXPECT_EQ(*check.count, c.count) << c.text;
        EXPECT_TRUE(check.message.isEmpty());
    }
}

}  // namespace
}  // namespace combine
