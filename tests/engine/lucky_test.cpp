/*
 * Checks the per-lottery lucky sets. A number is chosen by storing it in numClicked and committed
 * with addLuckyNumber, which reports Added, Duplicate, Refused or NoNumber. Each lottery keeps its
 * own count, its space-separated text and its size limit. The skew setter stores both the factor
 * and its text.
 */
#include "engine/lottery.h"

#include <gtest/gtest.h>

using namespace numora::engine;

namespace {

class LuckySet : public ::testing::Test
{
protected:
    void SetUp() override { resetState(); }
    // The number is set first because addLuckyNumber reads numClicked instead of taking an
    // argument.
    AddResult press(LottKind kind, int n)
    {
        lucky(kind).numClicked = static_cast<std::uint8_t>(n);
        return addLuckyNumber(kind);
    }
};

} // namespace

TEST_F(LuckySet, AddsInOrderAndRefusesDuplicates)
{
    EXPECT_EQ(press(LottKind::SixFortyNine, 5), AddResult::Added);
    EXPECT_EQ(press(LottKind::SixFortyNine, 12), AddResult::Added);
    EXPECT_EQ(press(LottKind::SixFortyNine, 33), AddResult::Added);
    const LuckyState &s = lucky(LottKind::SixFortyNine);
    EXPECT_EQ(s.count, 3);
    // Each number is followed by one space, so the text ends with a blank.
    EXPECT_EQ(s.text, "5 12 33 ");

    EXPECT_EQ(press(LottKind::SixFortyNine, 12), AddResult::Duplicate);
    EXPECT_TRUE(s.lastWasDuplicate);
    EXPECT_EQ(s.count, 3);
    // A repeat leaves the set unchanged but keeps numClicked at the repeated value.
    EXPECT_EQ(s.numClicked, 12);
}

TEST_F(LuckySet, FullSetIgnoresNewNumbersButReportsDuplicates)
{
    for (int n : {1, 2, 3, 4, 5, 6})
        press(LottKind::SixFortyNine, n);
    EXPECT_EQ(press(LottKind::SixFortyNine, 7), AddResult::Refused);
    // The repeat check comes before the size limit, so a full set still answers Duplicate for 3.
    EXPECT_EQ(press(LottKind::SixFortyNine, 3), AddResult::Duplicate);
    EXPECT_EQ(lucky(LottKind::SixFortyNine).count, 6);
    EXPECT_EQ(lucky(LottKind::SixFortyNine).text, "1 2 3 4 5 6 ");
}

TEST_F(LuckySet, EachLotteryStopsAtItsOwnSize)
{
    // The shared current pair may name another lottery; the limits stay each lottery's own.
    state().currentDrawn = 6;
    for (int n = 1; n <= 8; ++n)
        press(LottKind::SuperSeven, n);
    EXPECT_EQ(lucky(LottKind::SuperSeven).count, 7);

    state().currentDrawn = 7;
    for (int n = 1; n <= 8; ++n)
        press(LottKind::SixFortyNine, n);
    EXPECT_EQ(lucky(LottKind::SixFortyNine).count, 6);

    // The custom lottery's limit comes from cst.setSize, here 3.
    state().cst.setSize = 3;
    for (int n = 1; n <= 8; ++n)
        press(LottKind::Custom, n);
    EXPECT_EQ(lucky(LottKind::Custom).count, 3);
}

TEST_F(LuckySet, UndoRemovesTheLastNumber)
{
    // Undo on an empty set does nothing: count and text stay empty.
    undoLuckyNumber(LottKind::SixFortyNine);
    EXPECT_EQ(lucky(LottKind::SixFortyNine).count, 0);
    EXPECT_EQ(lucky(LottKind::SixFortyNine).text, "");

    for (int n : {5, 12, 33})
        press(LottKind::SixFortyNine, n);
    undoLuckyNumber(LottKind::SixFortyNine);
    const LuckyState &s = lucky(LottKind::SixFortyNine);
    EXPECT_EQ(s.count, 2);
    // Positions start at 1, so set[3] is the undone 33, now cleared to 0.
    EXPECT_EQ(s.set[3], 0);
    EXPECT_EQ(s.text, "5 12 ");
    EXPECT_EQ(s.numClicked, 0);
    // Undo also clears numClicked, so adding without a new click gives NoNumber and the count
    // stays 2.
    EXPECT_EQ(addLuckyNumber(LottKind::SixFortyNine), AddResult::NoNumber);
    EXPECT_EQ(s.count, 2);
    // Once undone, 33 no longer counts as a repeat.
    EXPECT_EQ(press(LottKind::SixFortyNine, 33), AddResult::Added);
}

TEST_F(LuckySet, HandedOverLotteryRefusesWhileOthersAccept)
{
    // The handed-over state belongs to one lottery: only Super Seven refuses, while 6/49 and
    // Custom still accept.
    lucky(LottKind::SuperSeven).entryState = EntryState::HandedOver;
    EXPECT_EQ(press(LottKind::SuperSeven, 9), AddResult::Refused);
    EXPECT_EQ(press(LottKind::SixFortyNine, 9), AddResult::Added);
    state().cst.setSize = 6;
    EXPECT_EQ(press(LottKind::Custom, 9), AddResult::Added);
}

TEST_F(LuckySet, SkewPercentAndFactor)
{
    const struct
    {
        int percent;
        double factor;
        const char *text;
    } cases[] = {
        {0, 0.0, " 0"}, {20, 0.25, " 20"}, {30, 3.0 / 7, " 30"}, {50, 1.0, " 50"}, {90, 9.0, " 90"},
    };
    // The factor is percent / (100 − percent): 20 gives 20 / 80 = 0.25 and 90 gives 9. The text is
    // the leadingBlank form, and skewPercent reads the percent back.
    for (const auto &c : cases) {
        setSkewPercent(LottKind::SuperSeven, c.percent);
        EXPECT_DOUBLE_EQ(lucky(LottKind::SuperSeven).skewRatio, c.factor);
        EXPECT_EQ(lucky(LottKind::SuperSeven).skewPct, c.text);
        EXPECT_EQ(skewPercent(LottKind::SuperSeven), c.percent);
    }
}
