#include "export/index_lines.h"

#include <gtest/gtest.h>

#include "data/record_builder.h"
#include "data/record_codec.h"
#include "data/records.h"
#include "data/sjis.h"
#include "support/engine_fixture.h"

namespace zv {
namespace {

// A race of the given header codes whose runners' horse lines hold the given names (CP932 bytes),
// rated with the given combined ratings.
struct RatedRace {
    RaceDataStore store;
    RaceRatings ratings;
};

RatedRace ratedRace(const char* racecourse, const char* date, const char* raceNumber,
                    const std::vector<std::pair<std::string, int>>& nameAndCombined) {
    RatedRace race;
    RaceDataStore& store = race.store;
    store.raceCount = 1;
    RecordBuilder header(kHeaderLineLength);
    header.set(header_line::racecourse_code, racecourse)
        .set(header_line::race_date, date)
        .set(header_line::race_number, raceNumber);
    store.headerLines = {header.line()};
    RaceHeader& stored = store.headers.emplace_back();
    stored.record = decodeRaceHeader(Cp932View(header.line()));
    stored.runnerCount = static_cast<int>(nameAndCombined.size());
    for (const auto& [name, combined] : nameAndCombined) {
        store.runnerLines.push_back(RecordBuilder(kRunnerLineLength).set(runner_line::horse_name, name).line());
        store.horseLines.push_back(fixture::horseLine(name, {}));
        PastColumn& b = race.ratings.pastColumns.emplace_back();
        b.combined = combined;
    }
    race.ratings.runnerCount = stored.runnerCount;
    return race;
}

TEST(IndexLines, OneLinePerRunnerWithCodesAsStoredAndTheIndexValue) {
    const RatedRace race = ratedRace(
        "05", "20100502", "01",
        {{fromUtf8("アルファ"), 0}, {fromUtf8("ベータ"), 19}, {fromUtf8("ガンマ"), 10}, {fromUtf8("デル,タ"), 1}});
    std::vector<std::string> lines{kIndexFileHeading};
    appendIndexLines(race.store, race.ratings, lines);
    std::vector<std::string> expected = {"F3F", "05,20100502,01,1,アルファ,0.0", "05,20100502,01,2,ベータ,100.0",
                                         "05,20100502,01,3,ガンマ,52.7", "05,20100502,01,4,デル,タ,5.3"};
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(toUtf8(lines[i]), expected[i]) << i;
}

TEST(IndexLines, RunnerNumbersHaveNoLeadingZeros) {
    const RatedRace race = ratedRace("04", "20100502", "11", std::vector(12, std::pair(fromUtf8("ウマ"), 3)));
    std::vector<std::string> lines;
    appendIndexLines(race.store, race.ratings, lines);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(toUtf8(lines[8]), "04,20100502,11,9,ウマ,15.8");
    EXPECT_EQ(toUtf8(lines[11]), "04,20100502,11,12,ウマ,15.8");
}

TEST(IndexLines, ANameThatIsNoTextLeavesAsItsLineHoldsIt) {
    // A byte that is no CP932 character, and a lead byte cut off at the end.
    const std::string name = fromUtf8("ウマ") + "\xFF" + fromUtf8("ア") + "\x83";
    const RatedRace race = ratedRace("05", "20100502", "01", {{name, 0}});
    std::vector<std::string> lines;
    appendIndexLines(race.store, race.ratings, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "05,20100502,01,1," + name + ",0.0");
}

}  // namespace
}  // namespace zv
