/*
 * Checks hyperlinkTarget against a table of field instructions, each row giving an instruction and
 * the target it must yield, or an empty string when it yields none. The rows pin down a HYPERLINK
 * keyword in any case with blanks around it, quoted and unquoted addresses, a \l bookmark added
 * after '#', a \t switch taking its argument, other switches being skipped, the first address
 * winning, a quote left open, and instructions that are not links or are empty.
 */
#include "rtf/rtffields.h"

#include <gtest/gtest.h>

using numora::rtf::hyperlinkTarget;

namespace {

TEST(RtfHyperlink, TargetOfTheFieldInstruction)
{
    const struct
    {
        const char *name;
        const char *instruction;
        const char *target;
    } rows[] = {
        {"quoted_address_and_tip", R"(HYPERLINK "https://example.org/a" \o "tip")", "https://example.org/a"},
        {"unquoted_any_case_blank_around", "  hyperlink https://example.org  ", "https://example.org"},
        {"bookmark_only", R"(HYPERLINK \l "top")", "#top"},
        {"address_and_bookmark", R"(HYPERLINK "guide.rtf" \l "part 2")", "guide.rtf#part 2"},
        {"target_frame_switch_takes_its_argument", R"(HYPERLINK \t "_blank" "https://example.org")",
         "https://example.org"},
        {"other_switch_ignored", R"(HYPERLINK \m "https://example.org")", "https://example.org"},
        {"first_address_wins", R"(HYPERLINK "a" "b")", "a"},
        {"quote_left_open", R"(HYPERLINK "https://example.org/open)", "https://example.org/open"},
        {"switch_without_argument", R"(HYPERLINK \l)", ""},
        {"no_address", "HYPERLINK", ""},
        {"other_field", "PAGE", ""},
        {"empty", "", ""},
    };
    for (const auto &row : rows) {
        // All rows share one test, so the row name in the trace is what tells a failing row apart.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hyperlinkTarget(QString::fromUtf8(row.instruction)), QString::fromUtf8(row.target));
    }
}

} // namespace
