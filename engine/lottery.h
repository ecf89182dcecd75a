#pragma once

#include "engine/languages.h"

#include <array>
#include <cstdint>
#include <string>

// The lottery profiles and the process-wide state every window reads and writes.
namespace numora::engine {

// The three lotteries: 6/49, Super 7 (7 of 47) and the user's own.
enum class LottKind
{
    SixFortyNine,
    SuperSeven,
    Custom
};
inline constexpr std::array<LottKind, 3> kAllKinds{LottKind::SixFortyNine, LottKind::SuperSeven, LottKind::Custom};

struct LottProfile
{
    LottKind kind;
    int balls;     // B; 0 for the custom lottery, whose B comes from its settings
    int drawn;     // D; 0 for the custom lottery
    int slotCount; // N: the size of the lucky array and the number of lucky slots
    const char *name;
};

const LottProfile &profile(LottKind kind);
constexpr int index(LottKind kind) { return static_cast<int>(kind); }

// How far the entry of a lottery's lucky set has come.
enum class EntryState : std::uint8_t
{
    Entering,
    Complete,   // the last number is in, the set can still be undone
    HandedOver, // Next took the set to the selections
};

// How far the custom lottery has come this run.
enum class CustomSession : std::uint8_t
{
    None,      // no custom settings chosen yet
    Chosen,    // the settings window was opened from the main window
    Displayed, // custom tickets were displayed
};

inline constexpr int kMaxSlots = 8;
inline constexpr int kMaxSelections = 20;

// One lottery's lucky number set and entry progress.
struct LuckyState
{
    std::array<std::uint8_t, kMaxSlots + 1> set{}; // entries 1..count hold the numbers, entry 0 none
    std::uint8_t count = 0;
    std::uint8_t numClicked = 0;   // the button just pressed, 0 = none
    std::string text;              // "5 12 33 "
    bool lastWasDuplicate = false; // the number last added was in the set already
    EntryState entryState = EntryState::Entering;
    std::int16_t quickPick = 0;
    std::string skewPct;    // the percent in the leading-blank form; empty while unset
    double skewRatio = 0.0; // p / (100 - p) of the skew percent p
};

struct CustomSettings
{
    std::int16_t setSize = 0;                    // CstSetSize
    std::int16_t ballsIn = 0;                    // CstBallsIn
    std::int16_t ballsDrawn = 0;                 // CstBallsDrawn
    std::int16_t selGenerated = 0;               // sel_generated_cst
    CustomSession session = CustomSession::None; // CstSession
};

// Where a selections window sends its selections: the display window alone, or the printer too.
enum class SelectionsOutput : std::uint8_t
{
    Show,
    Print
};

// The selection table and counters a selections window owns for the whole run.
struct SelectionTable
{
    std::array<std::array<std::uint8_t, kMaxSlots + 1>, kMaxSelections + 1> sel{}; // [1..20][1..N]
    std::uint8_t ticketCount = 0;  // how many selections the window makes: 5, 10 or 20
    std::uint8_t selGenerated = 0; // the 6/49 and Super 7 windows' own flag
    SelectionsOutput output = SelectionsOutput::Show;
};

struct State
{
    std::array<LuckyState, 3> lucky;
    std::int16_t currentBalls = 0; // B of the lottery whose screen loaded or generator ran last
    std::int16_t currentDrawn = 0; // D, likewise
    // The last draw's extended range E: draws 1..B are the balls, draws above B fall in the
    // lucky slots, each slotWidth (W) draws wide.
    std::int16_t drawRange = 0;
    std::int16_t slotWidth = 0;
    CustomSettings cst;
    std::array<SelectionTable, 3> selections;
    Language interfaceLanguage = NotChosen;
};

State &state();
void resetState();

inline LuckyState &lucky(LottKind kind) { return state().lucky[index(kind)]; }
inline SelectionTable &selections(LottKind kind) { return state().selections[index(kind)]; }

// B and D of a lottery by its own profile or settings (not the shared current pair).
int ballsOf(LottKind kind);
int drawnOf(LottKind kind);
// How many lucky numbers complete the set: 6, 7, or the custom set size.
int completionTarget(LottKind kind);

enum class AddResult
{
    Added,
    Duplicate,
    Refused,
    NoNumber
};
AddResult addLuckyNumber(LottKind kind);
void undoLuckyNumber(LottKind kind);
void buildLuckyText(LottKind kind);

// The skew percent and its factor p / (100 - p).
double skewFactor(int percent);
void setSkewPercent(LottKind kind, int percent);
int skewPercent(LottKind kind);

// The generated flag of a lottery's selections: the window's own for 6/49 and Super 7,
// the custom lottery's for custom.
std::int16_t generatedFlag(LottKind kind);
void setGeneratedFlag(LottKind kind, std::int16_t value);

} // namespace numora::engine
