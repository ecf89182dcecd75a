/*
 * Turns a lottery's ball count, drawn count, skew factor and lucky set into rows of distinct
 * numbers. planSlots widens the draw range past B by the factor and splits the extra range into
 * lucky slots. drawSelections maps each uniform draw to a ball or to its slot's lucky number, and
 * redraws repeats and empty slots. generateSelections reads the lottery from the shared state,
 * records E and W there, seeds the process-wide source from the clock and fills the lottery's
 * table.
 */
#include "engine/generator.h"

#include "engine/numtext.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace numora::engine {

namespace {

UniformSource *g_source = nullptr;
Clock *g_clock = nullptr;

} // namespace

long SystemClock::secondsSinceMidnight()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

UniformSource &uniformSource()
{
    static StdUniformSource real;
    return g_source ? *g_source : real;
}

Clock &dayClock()
{
    static SystemClock real;
    return g_clock ? *g_clock : real;
}

void setUniformSource(UniformSource *source) { g_source = source; }

void setDayClock(Clock *clock) { g_clock = clock; }

SlotPlan planSlots(int balls, int drawn, double factor)
{
    // Example: B=49 at 20 percent (factor 0.25) gives E = round(61.25) = 61 and W = floor(12 / 6)
    // = 2.
    const int drawRange = static_cast<int>(roundHalfEven(factor * balls + balls));
    const int slotWidth = drawn > 0 ? static_cast<int>(std::floor(static_cast<double>(drawRange - balls) / drawn)) : 0;
    return {drawRange, slotWidth};
}

int slotOf(int draw, int balls, int slotWidth, int slotCount)
{
    if (draw <= balls)
        return 0;
    if (slotWidth <= 0)
        return slotCount;
    // Example: B=49, W=2, N=6: draws 50 and 51 fall in slot 1, 61 in slot 6, and any draw past the
    // last full slot is counted in slot N.
    const int slot = (draw - balls - 1) / slotWidth + 1;
    return slot < slotCount ? slot : slotCount;
}

void drawSelections(const DrawSpec &spec, int count, SelectionTable &table, UniformSource &source)
{
    const SlotPlan plan = planSlots(spec.balls, spec.drawn, spec.factor);
    // What each value 1..E gives: itself up to B, above B its slot's lucky number (0: draw again).
    std::array<std::uint8_t, kMaxDrawRange + 1> numberOf{};
    // The clamp keeps every index inside numberOf even for a draw range above kMaxDrawRange.
    const int drawRange = std::clamp(plan.drawRange, 1, kMaxDrawRange);
    for (int v = 1; v <= drawRange; ++v) {
        numberOf[v] = v <= spec.balls ? static_cast<std::uint8_t>(v)
                                      : spec.lucky[slotOf(v, spec.balls, plan.slotWidth, spec.slotCount)];
    }
    for (int s = 1; s <= count; ++s) {
        auto &row = table.sel[s];
        // Two 64-bit words mark numbers 0..127 as used. Bit 0 is preset, so a draw mapping to an
        // empty lucky slot loops again.
        std::uint64_t taken[2] = {1, 0}; // 0 counts as taken: an empty slot is drawn again
        for (int j = 1; j <= spec.drawn; ++j) {
            for (;;) {
                // For next() in [0, 1), floor(next * E + 1) is 1..E; the min below keeps a value
                // of E+1 inside the table.
                const int v = static_cast<int>(std::floor(source.next() * drawRange + 1));
                const int r = numberOf[std::min(v, drawRange)];
                const std::uint64_t bit = std::uint64_t{1} << (r & 63);
                if (!(taken[r >> 6] & bit)) {
                    taken[r >> 6] |= bit;
                    row[j] = static_cast<std::uint8_t>(r);
                    break;
                }
            }
        }
    }
}

GenResult generateSelections(LottKind kind, const std::function<void()> &displaySetup)
{
    State &st = state();
    const LuckyState &ls = lucky(kind);
    SelectionTable &table = selections(kind);

    const int balls = ballsOf(kind);
    const int drawn = drawnOf(kind);
    st.currentBalls = static_cast<std::int16_t>(balls);
    st.currentDrawn = static_cast<std::int16_t>(drawn);
    // A lottery that draws more balls than it holds (or none) could never be filled.
    if (drawn > balls || drawn < 1)
        return GenResult::PickExceedsBalls;

    const SlotPlan plan = planSlots(balls, drawn, ls.skewRatio);
    st.drawRange = static_cast<std::int16_t>(plan.drawRange);
    st.slotWidth = static_cast<std::int16_t>(plan.slotWidth);
    setGeneratedFlag(kind, 0);

    UniformSource &source = uniformSource();
    // Seeded by seconds since midnight, so generating twice within the same second gives the same
    // table.
    source.seed(static_cast<std::uint32_t>(dayClock().secondsSinceMidnight()));
    if (displaySetup)
        displaySetup();

    const DrawSpec spec{balls, drawn, profile(kind).slotCount, ls.skewRatio, ls.set};
    // Fills at most kMaxSelections rows, whatever ticketCount holds.
    drawSelections(spec, std::min<int>(table.ticketCount, kMaxSelections), table, source);
    // The 6/49 lottery's duplicate flag is the redraw flag of every lottery's generator.
    st.lucky[index(LottKind::SixFortyNine)].lastWasDuplicate = false;
    setGeneratedFlag(kind, 1);
    return GenResult::Generated;
}

} // namespace numora::engine
