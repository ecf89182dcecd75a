/*
 * Holds the one process-wide State and the fixed profiles of the three lotteries, and runs
 * lucky-set entry and skew settings on them. B, D and the completion target come from the profile
 * for 6/49 and Super 7 and from the custom settings for Custom. Adding a number checks for no
 * click, a duplicate, a closed entry and a full set, in that order.
 */
#include "engine/lottery.h"

#include "engine/numtext.h"

#include <cmath>

namespace numora::engine {

namespace {

// Indexed by index(kind), so the order must match LottKind.
constexpr std::array<LottProfile, 3> kProfiles{{
    {LottKind::SixFortyNine, 49, 6, 6, "649"},
    {LottKind::SuperSeven, 47, 7, 7, "S7"},
    {LottKind::Custom, 0, 0, 8, "Cst"},
}};

State g_state;

} // namespace

const LottProfile &profile(LottKind kind) { return kProfiles[index(kind)]; }

State &state() { return g_state; }

void resetState() { g_state = State{}; }

int ballsOf(LottKind kind) { return kind == LottKind::Custom ? g_state.cst.ballsIn : profile(kind).balls; }

int drawnOf(LottKind kind) { return kind == LottKind::Custom ? g_state.cst.ballsDrawn : profile(kind).drawn; }

int completionTarget(LottKind kind) { return kind == LottKind::Custom ? g_state.cst.setSize : profile(kind).drawn; }

AddResult addLuckyNumber(LottKind kind)
{
    LuckyState &s = lucky(kind);
    s.lastWasDuplicate = false;
    if (s.numClicked == 0)
        return AddResult::NoNumber;
    for (int i = 1; i <= s.count; ++i) {
        if (s.set[i] == s.numClicked)
            s.lastWasDuplicate = true;
    }
    if (s.lastWasDuplicate)
        return AddResult::Duplicate;
    if (s.entryState != EntryState::Entering)
        return AddResult::Refused;
    // The smaller of the target and N: a custom set size of 5 allows 5 numbers.
    const int limit = std::min(completionTarget(kind), profile(kind).slotCount);
    if (s.count >= limit)
        return AddResult::Refused;
    ++s.count;
    s.set[s.count] = s.numClicked;
    buildLuckyText(kind);
    return AddResult::Added;
}

void undoLuckyNumber(LottKind kind)
{
    LuckyState &s = lucky(kind);
    // On an empty set this clears entry 0, which stays 0 anyway.
    s.set[s.count] = 0;
    if (s.count > 0)
        --s.count;
    buildLuckyText(kind);
    s.numClicked = 0;
}

void buildLuckyText(LottKind kind)
{
    LuckyState &s = lucky(kind);
    s.text.clear();
    for (int i = 1; i <= s.count; ++i) {
        if (s.set[i] > 0)
            s.text += plain(s.set[i]) + " ";
    }
}

// Example: 20 gives 20/80 = 0.25 and 50 gives 1. fabs makes the ratio positive, since the
// denominator is negative below 100.
double skewFactor(int percent) { return std::fabs(static_cast<double>(percent) / (percent - 100.0)); }

void setSkewPercent(LottKind kind, int percent)
{
    LuckyState &s = lucky(kind);
    s.skewPct = leadingBlank(percent);
    s.skewRatio = skewFactor(percent);
}

int skewPercent(LottKind kind) { return static_cast<int>(roundHalfEven(leadingNumber(lucky(kind).skewPct))); }

std::int16_t generatedFlag(LottKind kind)
{
    return kind == LottKind::Custom ? g_state.cst.selGenerated : selections(kind).selGenerated;
}

void setGeneratedFlag(LottKind kind, std::int16_t value)
{
    if (kind == LottKind::Custom)
        g_state.cst.selGenerated = value;
    else
        selections(kind).selGenerated = static_cast<std::uint8_t>(value);
}

} // namespace numora::engine
