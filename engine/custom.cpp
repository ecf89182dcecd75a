/*
 * Keeps the custom lottery's three settings (set size, balls drawn, balls in lottery) in the
 * shared state and corrects them as the settings window edits them. Each row's range, default and
 * message name come from one table indexed by CstRow, and held maps a row to its field in
 * state().cst, so every setter writes the same storage. Arrows step within the range. Typed text
 * is read by its leading number, rounded half to even and clamped. cstNext runs the checks for
 * Next, records each message and text correction as a step, and stores the corrected values.
 */
#include "engine/custom.h"

#include "engine/lottery.h"
#include "engine/numtext.h"

#include <algorithm>

namespace numora::engine {

namespace {

// Each row's range, the value it starts from, and its name in the messages of the checks.
struct CstRowRule
{
    CstRange range;
    int defaultValue;
    const char *name;
};
// Indexed by the CstRow value, so the order must stay SetSize 0, BallsDrawn 1, BallsIn 2.
constexpr CstRowRule kRowRules[3] = {
    // by CstRow
    {{1, 8}, 6, "lucky number set"},
    {{1, 8}, 6, "balls drawn"},
    {{9, 80}, 49, "balls in lottery"},
};

const CstRowRule &rule(CstRow row) { return kRowRules[static_cast<int>(row)]; }

// Returns a reference into the shared state; BallsIn, and any value outside the switch, falls
// through to ballsIn.
std::int16_t &held(CstRow row)
{
    CustomSettings &c = state().cst;
    switch (row) {
    case CstRow::SetSize: return c.setSize;
    case CstRow::BallsDrawn: return c.ballsDrawn;
    case CstRow::BallsIn: break;
    }
    return c.ballsIn;
}

// Rounding can leave the range ("0.4" rounds to 0, "8.5" to 8): clamp after it.
int clampRounded(CstRow row, double value)
{
    const CstRange r = cstRange(row);
    const long long rounded = roundHalfEven(value);
    return static_cast<int>(std::clamp<long long>(rounded, r.low, r.high));
}

} // namespace

CstRange cstRange(CstRow row) { return rule(row).range; }

int cstDefault(CstRow row) { return rule(row).defaultValue; }

// Entry 0 of the set is not touched; entries 1..kMaxSlots are zeroed, so a later set starts empty.
void resetCustomLottery()
{
    LuckyState &s = lucky(LottKind::Custom);
    s.text.clear();
    s.entryState = EntryState::Entering;
    s.count = 0;
    state().cst.selGenerated = 0;
    for (int i = 1; i <= kMaxSlots; ++i)
        s.set[i] = 0;
    state().cst.setSize = cstDefault(CstRow::SetSize);
    state().cst.ballsDrawn = cstDefault(CstRow::BallsDrawn);
    state().cst.ballsIn = cstDefault(CstRow::BallsIn);
}

int cstValue(CstRow row) { return held(row); }

void setCstValue(CstRow row, int value) { held(row) = static_cast<std::int16_t>(value); }

int cstArrow(CstRow row, Arrow arrow)
{
    const CstRange r = cstRange(row);
    std::int16_t &v = held(row);
    if (arrow == Arrow::Down) {
        if (v > r.low)
            --v;
    } else {
        // Up also pulls a value above the range down to the high bound, and Down leaves a value at
        // or below low unchanged: for balls in lottery, 80 plus Up stays 80.
        v = v < r.high ? static_cast<std::int16_t>(v + 1) : static_cast<std::int16_t>(r.high);
    }
    return v;
}

int cstTextChanged(CstRow row, std::string_view text)
{
    const CstRange r = cstRange(row);
    const double v = leadingNumber(text);
    int value;
    // Values strictly between low-1 and high+1 are rounded and then clamped; anything else goes to
    // the nearer bound. For balls drawn (1..8): 0.4 gives 0 and is clamped to 1, 8.7 is out and
    // gives 8, and 0 or -3 give 1.
    if (v > r.low - 1 && v < r.high + 1)
        value = clampRounded(row, v);
    else
        value = v > r.high ? r.high : r.low;
    held(row) = static_cast<std::int16_t>(value);
    return value;
}

int cstFitSetSize()
{
    CustomSettings &c = state().cst;
    if (c.ballsDrawn < c.setSize)
        c.setSize = c.ballsDrawn;
    return c.setSize;
}

// Works on a copy of the texts, and number rereads the current copy, so a box put back by an
// earlier check is read at its new value by the later ones.
CstNextOutcome cstNext(const std::array<std::string, 3> &texts)
{
    CstNextOutcome out;
    out.texts = texts;
    auto number = [&](CstRow row) { return leadingNumber(out.texts[static_cast<int>(row)]); };
    auto message = [&](std::string text) { out.steps.push_back({CstStep::Kind::Message, std::move(text)}); };
    auto setText = [&](CstRow row, std::string text) {
        out.texts[static_cast<int>(row)] = text;
        out.steps.push_back({CstStep::Kind::SetText, std::move(text), row});
    };
    // A text beyond its row's range goes back to the bound it passed: "Upper balls drawn=8".
    enum class Order
    {
        MessageFirst,
        MessageLast
    };
    auto putBack = [&](CstRow row, const char *side, int bound, Order order) {
        const std::string said = std::string(side) + ' ' + rule(row).name + '=' + std::to_string(bound);
        if (order == Order::MessageFirst)
            message(said);
        held(row) = static_cast<std::int16_t>(bound);
        setText(row, std::to_string(bound));
        if (order == Order::MessageLast)
            message(said);
    };
    const CstRange set = cstRange(CstRow::SetSize);
    const CstRange drawn = cstRange(CstRow::BallsDrawn);
    const CstRange in = cstRange(CstRow::BallsIn);

    // Example: balls in "95" gives the message "Upper balls in lottery=80", then the held value
    // and the text become 80.
    if (number(CstRow::BallsIn) > in.high)
        putBack(CstRow::BallsIn, "Upper", in.high, Order::MessageFirst);
    if (number(CstRow::BallsIn) < in.low)
        putBack(CstRow::BallsIn, "Lower", in.low, Order::MessageFirst);
    // A set size or balls drawn between 0 and 1 passes here: it is rounded, then clamped, below.
    if (number(CstRow::SetSize) <= set.low - 1)
        putBack(CstRow::SetSize, "Lower", set.low, Order::MessageFirst);
    if (number(CstRow::SetSize) > set.high)
        putBack(CstRow::SetSize, "Upper", set.high, Order::MessageFirst);
    if (number(CstRow::BallsDrawn) <= drawn.low - 1)
        putBack(CstRow::BallsDrawn, "Lower", drawn.low, Order::MessageFirst);
    if (number(CstRow::BallsDrawn) > drawn.high)
        putBack(CstRow::BallsDrawn, "Upper", drawn.high, Order::MessageLast);
    CustomSettings &c = state().cst;
    c.setSize = static_cast<std::int16_t>(clampRounded(CstRow::SetSize, number(CstRow::SetSize)));
    c.ballsDrawn = static_cast<std::int16_t>(clampRounded(CstRow::BallsDrawn, number(CstRow::BallsDrawn)));
    // Compares the texts' numbers, not the rounded values. Example: set "7" with drawn "5" shows
    // the first message, sets the size to 5 and its text to "5", and texts[0] and texts[1] in the
    // second message are the set-size and balls-drawn boxes.
    if (number(CstRow::BallsDrawn) < number(CstRow::SetSize)) {
        const std::string &t1 = out.texts[static_cast<int>(CstRow::SetSize)];
        const std::string &t2 = out.texts[static_cast<int>(CstRow::BallsDrawn)];
        message("Lucky number set " + t1 + " is greater than the number of balls " + t2);
        c.setSize = c.ballsDrawn;
        setText(CstRow::SetSize, t2);
        message("Lucky number set " + out.texts[0] + " = balls drawn " + out.texts[1]);
    }
    // Balls in is stored last, after the put-backs. out reports all three held values as they
    // stand.
    c.ballsIn = static_cast<std::int16_t>(clampRounded(CstRow::BallsIn, number(CstRow::BallsIn)));

    out.setSize = c.setSize;
    out.ballsDrawn = c.ballsDrawn;
    out.ballsIn = c.ballsIn;
    return out;
}

} // namespace numora::engine
