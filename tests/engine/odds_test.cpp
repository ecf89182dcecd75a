/*
 * Checks oddsReport, which lays out the odds of drawing D of B balls as rows of text cells. The
 * rows are a blank, a header and a blank, one row per ball drawn, then the product formula and a
 * closing sentence. The language is passed by reference, and NotChosen comes back as English.
 */
#include "engine/numtext.h"
#include "engine/odds.h"

#include <gtest/gtest.h>

using namespace numora::engine;
using Lines = std::vector<std::vector<std::string>>;

TEST(Odds, SixFromFortyNineLineByLine)
{
    Language lang = English;
    const OddsReport r = oddsReport(6, 49, lang);
    EXPECT_EQ(r.caption, "The odds of the lottery  6/ 49");
    // Row k shows (D−k+1)/(B−k+1) and its complement, cut to four places rather than rounded: 5/48
    // = 0.10416… gives .1041 and 43/48 = 0.89583… gives .8958.
    const Lines expected = {
        {},
        {"    Probability ", "Ratio", "Ball drawn", "Ball not drawn"},
        {},
        {"    1", "6/49", " .1224", " .8775"},
        {"    2", "5/48", " .1041", " .8958"},
        {"    3", "4/47", " .0851", " .9148"},
        {"    4", "3/46", " .0652", " .9347"},
        {"    5", "2/45", " .0444", " .9555"},
        {"    6", "1/44", " .0227", " .9772"},
        {},
        {"  p=( 6/ 49)x( 5/ 48)x( 4/ 47)x( 3/ 46)x( 2/ 45)x( 1/ 44)"},
        {},
        {"  The odds of winning the lottery  6/ 49 are 1 in  13983816 "},
    };
    EXPECT_EQ(r.lines, expected);
}

TEST(Odds, OtherLotteries)
{
    Language lang = English;
    const OddsReport s7 = oddsReport(7, 47, lang);
    EXPECT_EQ(s7.lines[3], (std::vector<std::string>{"    1", "7/47", " .1489", " .8510"}));
    EXPECT_EQ(s7.lines[9], (std::vector<std::string>{"    7", "1/41", " .0243", " .9756"}));
    // 47 choose 7 is 62891499, and the sentence shows it exactly, without the rounding
    // leadingBlank applies to such a near-integer.
    EXPECT_EQ(s7.lines.back()[0], "  The odds of winning the lottery  7/ 47 are 1 in  62891499 ");

    const OddsReport one = oddsReport(1, 9, lang);
    // One ball drawn gives eight lines: three leading lines, one row, then blank, formula, blank
    // and sentence.
    EXPECT_EQ(one.lines.size(), 8u);
    EXPECT_EQ(one.lines[3], (std::vector<std::string>{"    1", "1/9", " .1111", " .8888"}));
    EXPECT_EQ(one.lines[5][0], "  p=( 1/ 9)");
    EXPECT_EQ(one.lines.back()[0], "  The odds of winning the lottery  1/ 9 are 1 in  9 ");

    const OddsReport half = oddsReport(5, 10, lang);
    // Trailing zeros are dropped, so one half prints as .5 in both columns.
    EXPECT_EQ(half.lines[3], (std::vector<std::string>{"    1", "5/10", " .5", " .5"}));
    EXPECT_EQ(half.lines.back()[0], "  The odds of winning the lottery  5/ 10 are 1 in  252 ");
}

TEST(Odds, SentenceByLanguage)
{
    const struct
    {
        Language lang;
        Language after;
        const char *sentence;
    } cases[] = {
        {NotChosen, English, "  The odds of winning the lottery  6/ 49 are 1 in  13983816 "},
        {English, English, "  The odds of winning the lottery  6/ 49 are 1 in  13983816 "},
        {French, French, "La odds du gain la loterie  6/ 49 sont 1 dans  13983816 "},
        {German, German, "Die Chancen von Sieger der Lotterie  6/ 49 bist 1 in  13983816 "},
        {Italian, Italian, "Gli odds di stravince gli lotteria  6/ 49 are 1 in  13983816 "},
        {Spanish, Spanish, "El odds de gananciosa el lotería  6/ 49 estás 1 en  13983816 "},
    };
    for (const auto &c : cases) {
        Language lang = c.lang;
        const OddsReport r = oddsReport(6, 49, lang);
        EXPECT_EQ(lang, c.after);
        EXPECT_EQ(r.lines.size(), 13u);
        EXPECT_EQ(r.lines.back()[0], c.sentence);
    }
    // A value outside the known languages leaves out the sentence, giving 12 lines instead of 13.
    Language outside = Language(9);
    EXPECT_EQ(oddsReport(6, 49, outside).lines.size(), 12u);
}

TEST(Odds, ShowsTheExactNumberOfTicketsForEveryCustomLottery)
{
    Language lang = English;
    for (int b = 9; b <= 80; ++b) {
        for (int d = 1; d <= 8; ++d) {
            // Builds B choose D exactly in integers. After step k the value is itself a binomial
            // coefficient, so each division is exact: 49 and 6 run 44, 990, 15180 and so on up to
            // 13983816. Every B from 9 to 80 is paired with every D from 1 to 8.
            unsigned long long tickets = 1;
            for (int k = 1; k <= d; ++k)
                tickets = tickets * (b - d + k) / k;
            const std::string expected = "  The odds of winning the lottery " + leadingBlank(d) + "/" + leadingBlank(b)
                + " are 1 in  " + std::to_string(tickets) + " ";
            EXPECT_EQ(oddsReport(d, b, lang).lines.back()[0], expected);
        }
    }
}
