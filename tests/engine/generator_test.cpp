/*
 * Checks the skewed quick pick. planSlots and slotOf turn a skew percent into a wider draw range,
 * split into one slot per drawn position. generateSelections then maps each draw above the ball
 * count to that slot's lucky number. The tests install a scripted uniform source and a fixed day
 * clock in the shared engine state, so each drawn value and each resulting row can be traced
 * exactly. The last test has no scripted source and checks only the rules every row must keep.
 */
#include "engine/generator.h"
#include "scripted_source.h"

#include <gtest/gtest.h>

#include <set>

using namespace numora::engine;

TEST(SlotPlan, RangeWidthAndSlotsByLotteryAndSkew)
{
    // skew, B, D, N, E, W, then the slot of each value B+1..E given as (first value, slot) runs.
    const struct
    {
        int skew, balls, drawn, slotCount, ext, width;
        std::vector<std::pair<int, int>> firsts;
    } cases[] = {
        {0, 49, 6, 6, 49, 0, {}},
        {10, 49, 6, 6, 54, 0, {{50, 6}}},
        {20, 49, 6, 6, 61, 2, {{50, 1}, {52, 2}, {54, 3}, {56, 4}, {58, 5}, {60, 6}}},
        {30, 49, 6, 6, 70, 3, {{50, 1}, {53, 2}, {56, 3}, {59, 4}, {62, 5}, {65, 6}}},
        {90, 49, 6, 6, 490, 73, {{50, 1}, {123, 2}, {196, 3}, {269, 4}, {342, 5}, {415, 6}}},
        {0, 47, 7, 7, 47, 0, {}},
        {10, 47, 7, 7, 52, 0, {{48, 7}}},
        {20, 47, 7, 7, 59, 1, {{48, 1}, {49, 2}, {50, 3}, {51, 4}, {52, 5}, {53, 6}, {54, 7}}},
        {30, 47, 7, 7, 67, 2, {{48, 1}, {50, 2}, {52, 3}, {54, 4}, {56, 5}, {58, 6}, {60, 7}}},
        {90, 47, 7, 7, 470, 60, {{48, 1}, {108, 2}, {168, 3}, {228, 4}, {288, 5}, {348, 6}, {408, 7}}},
        {90, 49, 8, 8, 490, 55, {{50, 1}, {105, 2}, {160, 3}, {215, 4}, {270, 5}, {325, 6}, {380, 7}, {435, 8}}},
    };
    // The rows match drawRange = B × (1 + skewFactor) rounded to nearest and width = (drawRange −
    // B) / N rounded down: skew 20 on 47 balls gives 47 × 1.25 = 58.75, so 59, and (59 − 47) / 7 =
    // 1.
    for (const auto &c : cases) {
        const SlotPlan plan = planSlots(c.balls, c.drawn, skewFactor(c.skew));
        EXPECT_EQ(plan.drawRange, c.ext) << c.skew << " " << c.balls;
        EXPECT_EQ(plan.slotWidth, c.width) << c.skew << " " << c.balls;
        // Walk every value above B: it falls in the slot of the last run starting at or before it.
        for (int v = c.balls + 1; v <= plan.drawRange; ++v) {
            int expected = 0;
            for (const auto &[first, slot] : c.firsts) {
                if (v >= first)
                    expected = slot;
            }
            // With width 0 every value above B falls in slot N. Otherwise runs of W values fill
            // slots 1 to N, and the leftover values join slot N: skew 30 on 49 balls puts 65 to 70
            // in slot 6.
            EXPECT_EQ(slotOf(v, c.balls, plan.slotWidth, c.slotCount), expected) << c.skew << " value " << v;
        }
        // B itself, like every value below it, is an ordinary ball with slot 0.
        EXPECT_EQ(slotOf(c.balls, c.balls, plan.slotWidth, c.slotCount), 0);
    }
}

namespace {

class Generator : public ::testing::Test
{
protected:
    // Each test starts from fresh engine state with the clock installed, because generation takes
    // its seed from that clock.
    void SetUp() override
    {
        resetState();
        setDayClock(&m_clock);
    }
    // Both hooks point at objects owned by a test or the fixture; clearing them keeps later tests
    // from reaching objects that no longer exist.
    void TearDown() override
    {
        setUniformSource(nullptr);
        setDayClock(nullptr);
    }
    // Goes through the same numClicked-then-addLuckyNumber path as a press, so the lucky set's own
    // order, repeat and size rules apply.
    void enter(LottKind kind, std::initializer_list<int> numbers)
    {
        for (int n : numbers) {
            lucky(kind).numClicked = static_cast<std::uint8_t>(n);
            addLuckyNumber(kind);
        }
    }
    // The generator must pass this value as the seed, as the seeds check below shows.
    FixedClock m_clock{3723};
};

} // namespace

TEST_F(Generator, DrawsAboveTheRangeBecomeTheirSlotsLuckyNumber)
{
    enter(LottKind::SixFortyNine, {3, 7, 11, 19, 23, 42});
    setSkewPercent(LottKind::SixFortyNine, 20);
    // Skew 20 on 6/49 gives range 61 and width 2: 50–51 is slot 1 (3), 52–53 is slot 2 (7), and so
    // on up to 60–61, slot 6 (42).
    ScriptedSource source(61);
    source.push({50, 52, 60, 1, 54, 56});  // 3, 7, 42, 1, 11, 19
    source.push({51, 53, 61, 58, 59, 57}); // 3, 7, 42, 23, then 23 again and 19: drawn anew
    // The repeated 23 costs one extra draw, so the second row takes this 2 as its last number.
    source.push({2});
    setUniformSource(&source);
    selections(LottKind::SixFortyNine).ticketCount = 2;

    // The callback runs before the generated flag is set, which the check inside it records.
    bool setUpCalled = false;
    ASSERT_EQ(generateSelections(LottKind::SixFortyNine,
                                 [&] {
                                     setUpCalled = true;
                                     EXPECT_EQ(generatedFlag(LottKind::SixFortyNine), 0);
                                 }),
              GenResult::Generated);
    EXPECT_TRUE(setUpCalled);
    const auto &sel = selections(LottKind::SixFortyNine).sel;
    // Rows and positions start at 1, and numbers stay in the order they were accepted, not sorted.
    EXPECT_EQ(std::vector<int>(sel[1].begin() + 1, sel[1].begin() + 7), (std::vector<int>{3, 7, 42, 1, 11, 19}));
    EXPECT_EQ(std::vector<int>(sel[2].begin() + 1, sel[2].begin() + 7), (std::vector<int>{3, 7, 42, 23, 19, 2}));
    // Every scripted value was used, so the only extra draw was the one taken for the repeat.
    EXPECT_EQ(source.left(), 0u);
    // The source is seeded once for the whole generation, not once per row.
    EXPECT_EQ(source.seeds, std::vector<std::uint32_t>{3723});
    EXPECT_EQ(state().drawRange, 61);
    EXPECT_EQ(state().slotWidth, 2);
    EXPECT_EQ(state().currentBalls, 49);
    EXPECT_EQ(state().currentDrawn, 6);
    EXPECT_EQ(generatedFlag(LottKind::SixFortyNine), 1);
    EXPECT_EQ(sel[3][1], 0); // rows above ticketCount untouched
}

TEST_F(Generator, SkewTenGivesOnlyTheSixthLuckyNumber)
{
    enter(LottKind::SixFortyNine, {3, 7, 11, 19, 23, 42});
    setSkewPercent(LottKind::SixFortyNine, 10);
    // At skew 10 the width is 0, so 50 and 54 both land in slot 6 (42). The second is a repeat and
    // is drawn again, giving 1, and 2 to 5 follow.
    ScriptedSource source(54);
    source.push({50, 54, 1, 2, 3, 4, 5});
    setUniformSource(&source);
    selections(LottKind::SixFortyNine).ticketCount = 1;
    generateSelections(LottKind::SixFortyNine);
    const auto &row = selections(LottKind::SixFortyNine).sel[1];
    EXPECT_EQ(std::vector<int>(row.begin() + 1, row.begin() + 7), (std::vector<int>{42, 1, 2, 3, 4, 5}));
}

TEST_F(Generator, EmptyCustomSlotsAndOldRowsNeverGiveZeroOrRepeats)
{
    // Three lucky numbers for six slots leave slots 4 to 6 holding 0. A draw that lands there must
    // be drawn again, never kept as 0.
    state().cst = {3, 49, 6, 0, CustomSession::Chosen};
    enter(LottKind::Custom, {5, 6, 7});
    setSkewPercent(LottKind::Custom, 20);
    auto &table = selections(LottKind::Custom);
    for (auto &row : table.sel)
        row.fill(77); // numbers of an earlier custom lottery
    table.ticketCount = 1;
    ScriptedSource source(61);
    source.push({56, 61, 50, 51, 1, 52, 54, 2, 3}); // 0, 0, 5, 5 again, 1, 6, 7, 2, 3
    setUniformSource(&source);
    generateSelections(LottKind::Custom);
    const auto &row = table.sel[1];
    EXPECT_EQ(std::vector<int>(row.begin() + 1, row.begin() + 7), (std::vector<int>{5, 1, 6, 7, 2, 3}));
    EXPECT_EQ(row[7], 77); // positions above D keep what they held
}

TEST_F(Generator, CustomLotteryDrawingMoreThanItHoldsIsReported)
{
    // Drawing ten from nine balls, and below that drawing none, both give PickExceedsBalls, and
    // neither sets the generated flag.
    state().cst = {6, 9, 10, 0, CustomSession::Chosen};
    selections(LottKind::Custom).ticketCount = 5;
    EXPECT_EQ(generateSelections(LottKind::Custom), GenResult::PickExceedsBalls);
    state().cst = {6, 49, 0, 0, CustomSession::Chosen};
    EXPECT_EQ(generateSelections(LottKind::Custom), GenResult::PickExceedsBalls);
    EXPECT_EQ(generatedFlag(LottKind::Custom), 0);
}

TEST_F(Generator, RealSourceFillsEveryRowWithDistinctNumbersInRange)
{
    const struct
    {
        LottKind kind;
        int skew;
    } cases[] = {
        {LottKind::SixFortyNine, 0},
        {LottKind::SixFortyNine, 90},
        {LottKind::SuperSeven, 50},
        {LottKind::Custom, 90},
    };
    for (const auto &c : cases) {
        // The custom case draws 8 of 9 balls with only two lucky numbers, so most slots are empty
        // and few balls are left for the last picks of each row.
        resetState();
        state().cst = {2, 9, 8, 0, CustomSession::Chosen};
        enter(LottKind::SixFortyNine, {1, 2, 3, 4, 5, 6});
        enter(LottKind::SuperSeven, {40, 41, 42, 43, 44, 45, 46});
        enter(LottKind::Custom, {8, 9});
        setSkewPercent(c.kind, c.skew);
        selections(c.kind).ticketCount = 20;
        ASSERT_EQ(generateSelections(c.kind), GenResult::Generated);
        for (int s = 1; s <= 20; ++s) {
            std::set<int> seen;
            for (int j = 1; j <= drawnOf(c.kind); ++j) {
                const int n = selections(c.kind).sel[s][j];
                EXPECT_GE(n, 1);
                EXPECT_LE(n, ballsOf(c.kind));
                seen.insert(n);
            }
            // A set as large as the drawn count proves the row has no repeats.
            EXPECT_EQ(static_cast<int>(seen.size()), drawnOf(c.kind));
        }
    }
}
