#include "detail_past_races.h"

#include <algorithm>
#include <string>

#include "data/code_tables.h"
#include "data/record_codec.h"
#include "data/records.h"
#include "data/sjis.h"
#include "data/text_fill.h"
#include "finish_incident.h"
#include "number_text.h"

namespace zv {
namespace {

enum Column {
    kDate = 1,
    kRaceName,
    kClass,
    kDistance,
    kTime,
    kFieldSize,
    kPopularity,
    kFinish,
    kJockey,
    kWeight,
    kPace,
    kCorners,
    kBodyWeight,
    kHorseNumber,
    kMargin,
    kOpponent,
};

const std::array<std::string, kDetailGridColumns>& columnHeadings() {
    static const std::array<std::string, kDetailGridColumns> headings = {
        "",     "開催日", "レース",   "条件",     "距離",   "タイム", "頭数",   "人気",       "着順",
        "騎手", "斤量",   "ペース/F", "通過順位", "体重　", "馬番　", "着差　", "1（2）着馬",
    };
    return headings;
}

const std::array<std::string, kDetailGridRows>& rowHeadings() {
    static const std::array<std::string, kDetailGridRows> headings = {
        "", "5走前", "4走前", "3走前", "2走前", "1走前",
    };
    return headings;
}

// A time-like field (digits, last one the tenth) as "<whole>.<tenth>"; empty when blank.
std::string withTenth(std::string_view digits) {
    if (trimmed(digits).empty()) return {};
    std::string_view whole = digits.substr(0, digits.size() - 1);
    return std::string(whole) + "." + std::string(digits.substr(digits.size() - 1));
}

// A counter cell: the number padded to 2 bytes plus its unit, empty for 0, or a status word.
std::string countCell(int value, const char* unit) {
    if (value == 0) return {};
    return padLeft(std::to_string(value), 2) + unit;
}

std::string popularityCell(int value) {
    static const std::string scratched = "取消", excluded = "除外";
    if (value == 34) return scratched;
    if (value == 35) return excluded;
    return countCell(value, "人");
}

std::string finishCell(int value) {
    if (isFinishIncident(value)) return std::string(finishIncidentName(value));
    return countCell(value, "着");
}

// The row of past race p, and how it is painted: a local or overseas race, a race without a
// time, a steeplechase or a flat race at a central course. A number field is cut and composed as
// its bytes stand, and the piece made of it converted whole.
PastRowState fillRow(const HorseRecord& h, const PastRace& p, std::array<std::string, kDetailGridColumns>& row) {
    auto stored = [&](const auto& value) { return storedBytes(h, value).bytes(); };

    const std::string date = stored(p.raceDate);
    auto dateBytes = [&](size_t from, size_t len) { return date.substr(std::min(from, date.size()), len); };
    row[kDate] = racecourseName(codeKey(h, p.racecourse)) +
                 toUtf8(dateBytes(2, 2) + "/" + dateBytes(4, 2) + "/" + dateBytes(6, 2));
    row[kRaceName] = storedUtf8(h, p.shortName);

    static const std::string noClass = "0万";
    std::string raceClass = raceClassLong(stored(p.raceClass), codeKey(h, p.grade));
    row[kClass] = raceClass == noClass ? std::string() : raceClass;

    const Surface surface = surfaceOf(p.jump, p.turf);
    row[kDistance] = surfaceName(surface) + toUtf8(stored(p.distance) + "M") + goingName(codeKey(h, p.going));

    const std::string time = stored(p.raceTime);
    const bool timed = !trimmed(time).empty();
    if (timed) {
        const std::string_view t = time;
        row[kTime] = toUtf8(std::string(t.substr(0, 1)) + "." + withTenth(t.substr(std::min<size_t>(1, t.size()))));
    }

    row[kFieldSize] = countCell(static_cast<int>(p.fieldSize.value), "頭");
    row[kPopularity] = popularityCell(static_cast<int>(p.popularity.value));
    row[kFinish] = finishCell(static_cast<int>(p.finish.value));
    row[kJockey] = p.jockeyName.text;

    const std::string weight = stored(p.weightCarried);
    if (!trimmed(weight).empty()) row[kWeight] = handicapMark(codeKey(h, p.weightRule)) + toUtf8(withTenth(weight));

    std::string first3f = withTenth(stored(p.first3f));
    if (!first3f.empty()) first3f += "-";
    row[kPace] = paceLetter(codeKey(h, p.pace)) + toUtf8(first3f + withTenth(stored(p.last3f)));

    for (const NumberField& corner : p.corners) row[kCorners] += cornerMark(stored(corner));

    const std::string bodyWeight = stored(p.bodyWeight);
    if (!trimmed(bodyWeight).empty()) row[kBodyWeight] = toUtf8(bodyWeight + "k");
    row[kHorseNumber] = countCell(static_cast<int>(p.horseNumber.value), "番");

    if (timed) {
        int margin = static_cast<int>(p.margin.value);
        if (margin == 998) margin = 0;
        if (p.finish.value == 1) margin = -margin;  // a winner's margin is to the second horse
        row[kMargin] = tenthsText(margin);
    }
    row[kOpponent] = p.opponentName.text;

    if (p.racecourse.state != FieldState::Value || !isCentral(p.racecourse.code)) return PastRowState::NotCentral;
    if (!timed) return PastRowState::NoTime;
    return surface == Surface::Jump ? PastRowState::Steeplechase : PastRowState::Central;
}

}  // namespace

std::optional<uint32_t> pastRowTextColour(PastRowState state) {
    switch (state) {
        case PastRowState::NotCentral: return 0x800000;  // maroon
        case PastRowState::NoTime: return 0x808080;      // grey
        case PastRowState::Central:
        case PastRowState::Steeplechase: break;
    }
    return std::nullopt;
}

DetailCellAlignment detailCellAlignment(int row, int column) {
    if (row == 0 || column == 0) return DetailCellAlignment::Centre;
    if (column >= kTime && column <= kMargin && column != kJockey) return DetailCellAlignment::Right;
    return DetailCellAlignment::Left;
}

void fillPastRaceGrid(const HorseRecord& horse, HorseDetail& detail) {
    static const std::string noRace = "----";
    detail.grid[0] = columnHeadings();
    for (int r = 0; r < kDetailGridRows; ++r) detail.grid[r][0] = rowHeadings()[r];
    for (int group = 0; group < kPastRaceGroups; ++group) {
        int r = kDetailGridRows - 1 - group;
        auto& row = detail.grid[r];
        for (int c = 1; c < kDetailGridColumns; ++c) row[c].clear();
        detail.rowState[r] = PastRowState::Central;
        const PastRace& p = horse.pastRaces[static_cast<size_t>(group)];
        if (racecourseName(codeKey(horse, p.racecourse)) == noRace) continue;
        detail.rowState[r] = fillRow(horse, p, row);
    }
}

}  // namespace zv
