#include "race_header.h"

#include <algorithm>

#include "code_tables.h"
#include "race_name.h"
#include "record_codec.h"
#include "sjis.h"

namespace zv {
namespace {

// Flat-race grades G1..G3 follow the race name (as Jpn(Gn) when the Jpn flag is set); no other
// race, the jump grades neither, has a grade after its name.
std::string gradeSuffix(const RaceHeaderRecord& r) {
    static const char* const kFlatGrades[] = {"G1", "G2", "G3"};
    for (Grade g : {Grade::G1, Grade::G2, Grade::G3}) {
        if (!r.grade.is(g)) continue;
        const std::string grade = kFlatGrades[static_cast<int>(g)];
        return (r.jpnGrade.is(Flag::Yes) ? "Jpn(" + grade + ")" : grade) + " ";
    }
    return {};
}

}  // namespace

RaceHeader raceHeaderTexts(std::string_view line) {
    RaceHeader h;
    h.record = decodeRaceHeader(Cp932View(line));
    const RaceHeaderRecord& r = h.record;
    auto code = [&](const auto& value) { return storedBytes(r, value).bytes(); };
    auto shown = [&](const auto& value) { return storedUtf8(r, value); };
    // The date's parts are cut from its bytes, so that a byte that is no character stays in its part.
    const std::string date = code(r.raceDate);
    auto datePart = [&](size_t from, size_t len) { return toUtf8(date.substr(std::min(from, date.size()), len)); };

    h.surface = surfaceOf(r.jump, r.turf);
    h.dateText = datePart(0, 4) + "/" + datePart(4, 2) + "/" + datePart(6, 2);
    h.raceDateText = h.dateText + weekdayName(code(r.weekday));
    h.raceNumberText = shown(r.raceNumber);
    h.distanceText = shown(r.distance);
    h.courseText = surfaceName(h.surface);
    h.jpnFlag = shown(r.jpnGrade);
    h.titleLine1 = h.raceDateText + " 発走" + shown(r.postTime) + " " + shown(r.runnerCount) + "頭  " + h.courseText +
                   h.distanceText + "M";

    const std::string& raceName = r.raceName.text;
    const std::string suffix = gradeSuffix(r);
    const std::string front = racecourseName(code(r.racecourse)) + h.raceNumberText + "R " +
                              raceTypeName(code(r.raceType)) + " " + raceClassShort(code(r.raceClass)) + " ";
    h.titleLine2 = front + weightRuleName(code(r.weightRule)) + " " + shortenRaceName(raceName) + " " + suffix;
    h.menuTitle = front + raceName + " " + suffix;
    return h;
}

}  // namespace zv
