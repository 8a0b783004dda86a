// Filling texts to a width in CP932 bytes.
#include <gtest/gtest.h>

#include <string>

#include "data/text_fill.h"

namespace zv {
namespace {

struct PadCase {
    std::string (*pad)(std::string_view, int);
    const char* text;
    int width;
    const char* expected;
};

TEST(TextFill, WidthsCountBytes) {
    const PadCase kCases[] = {
        {padLeft, "7", 3, "  7"}, {padLeft, "123", 3, "123"}, {padLeft, "1234", 3, "1234"}, {padLeft, "", 2, "  "},
        {padLeft, "ab", 0, "ab"}, {padLeft, "ab", -1, "ab"},  {padRight, "7", 3, "7  "},    {padRight, "123", 2, "123"},
        {padRight, "", 1, " "},   {zeroPad, "5", 2, "05"},    {zeroPad, "12", 2, "12"},     {zeroPad, "", 3, "000"},
    };
    for (const PadCase& c : kCases) EXPECT_EQ(c.pad(c.text, c.width), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(padRight("牡", 4), "牡  ");
    EXPECT_EQ(padLeft("牡", 3), " 牡");
}

TEST(TextFill, WidthCountsCp932Bytes) {
    struct Case {
        const char* text;
        size_t width;
    };
    constexpr Case kCases[] = {
        {"", 0},   {"abc", 3}, {"牡3歳", 5},        {"ＵＡＥ", 6},
        {"ｱｲ", 2}, {"①", 2},   {"\xEF\xBF\xBD", 1},  // U+FFFD stands for one byte that was no character
        {"～", 2}, {"😀", 2},
    };
    for (const Case& c : kCases) EXPECT_EQ(textWidth(c.text), c.width) << c.text;
}

TEST(TextFill, LeadingWidthKeepsWholeCharacters) {
    struct Case {
        const char* text;
        size_t width;
        const char* expected;
    };
    constexpr Case kCases[] = {
        {"東京", 2, "東"}, {"東京", 3, "東"}, {"----", 2, "--"}, {"", 2, ""}, {"a東", 2, "a"}, {"ｱ東", 3, "ｱ東"},
    };
    for (const Case& c : kCases) EXPECT_EQ(leadingWidth(c.text, c.width), c.expected) << c.text;
}

TEST(TextFill, DropLastRemovesBytes) {
    struct Case {
        const char* text;
        int n;
        const char* expected;
    };
    constexpr Case kCases[] = {
        {"12345678", 4, "1234"}, {"1234", 4, ""}, {"123", 4, ""}, {"", 4, ""}, {"12", 0, "12"}, {"12", -1, "12"},
    };
    for (const Case& c : kCases) EXPECT_EQ(dropLast(c.text, c.n), c.expected) << c.text << " " << c.n;
}

}  // namespace
}  // namespace zv
