#include "race_name.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "code_tables.h"
#include "convert.h"
#include "error.h"
#include "full_width.h"
#include "record_codec.h"
#include "records.h"
#include "sjis.h"

namespace zv {
namespace {

struct ShortWord {
    const char* word;
    const char* abbreviation;
};

constexpr ShortWord kShortWords[] = {
    {"ロイヤル", "Ｒ"},   {"ジュベナイルＦ", "ＪＦ"}, {"チャンピオンＳ", "ＣＳ"}, {"チャレンジ", "Ｃ"},
    {"レーシング", "Ｒ"}, {"ステークス", "Ｓ"},       {"トロフィー", "Ｔ"},       {"カップ", "Ｃ"},
};

// The race type as the copy text names an unnamed race: サラ3歳以上 reads ３歳上.
std::string copyRaceType(const RaceHeaderRecord& r) {
    static const std::pair<RaceType, std::string> kTypes[] = {
        {RaceType::Thoroughbred2, "２歳"},
        {RaceType::Thoroughbred3, "３歳"},
        {RaceType::Thoroughbred3Up, "３歳上"},
        {RaceType::Thoroughbred4Up, "４歳上"},
    };
    for (const auto& [type, copy] : kTypes) {
        if (r.raceType.is(type)) return copy;
    }
    return raceTypeName(codeKey(r, r.raceType));
}

// The weekday of the race date, computed from the calendar; the date is read from the bytes its
// field holds ("20100502").
std::string copyWeekday(const RaceHeaderRecord& r) {
    static const std::string kNames[] = {"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"};
    const std::string bytes = storedBytes(r, r.raceDate).bytes();
    auto part = [&](size_t pos, size_t len) {
        return std::string_view(bytes).substr(std::min(pos, bytes.size()), len);
    };
    int year = strictInt(part(0, 4), header_line::race_year.name);
    int month = strictInt(part(4, 2), header_line::race_month.name);
    int day = strictInt(part(6, 2), header_line::race_day.name);
    bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    std::chrono::year_month_day date{std::chrono::year(inRange ? year : 1),
                                     std::chrono::month(inRange ? static_cast<unsigned>(month) : 1),
                                     std::chrono::day(inRange ? static_cast<unsigned>(day) : 1)};
    if (!inRange || !date.ok()) {
        const std::string shown =
            std::string(part(0, 4)) + "/" + std::string(part(4, 2)) + "/" + std::string(part(6, 2));
        throw conversionError(header_line::race_date.name, Cp932View(shown));
    }
    return kNames[std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()];
}

}  // namespace

std::string shortenRaceName(std::string_view name) {
    std::string result(name);
    for (const ShortWord& w : kShortWords) {
        const std::string_view word = w.word, abbreviation = w.abbreviation;
        for (size_t at = result.find(word); at != std::string::npos; at = result.find(word, at + abbreviation.size()))
            result.replace(at, word.size(), abbreviation);
    }
    return result;
}

std::string raceNameCopyText(const RaceDataStore& store, int race) {
    if (race < 0 || race >= store.raceCount) {
        throw Error(ErrorKind::Format, "レース番号が範囲外です: " + std::to_string(race));
    }
    const RaceHeader& header = store.headers[race];
    const RaceHeaderRecord& r = header.record;

    std::string copy = shortenRaceName(r.raceName.text);
    if (!copy.empty()) {
        std::string mark = gradeMark(codeKey(r, r.grade));
        if (!mark.empty()) {
            // The mark is ASCII ("G1 "); its full-width form comes as CP932.
            const std::string fullWidthMark = toUtf8(toFullWidth(trimmed(mark)));
            copy += r.jpnGrade.is(Flag::Yes) ? "（Jpn（" + fullWidthMark + "）) " : "（" + fullWidthMark + "）";
        }
    } else {
        copy = copyRaceType(r);
        copy += raceClassShort(storedBytes(r, r.raceClass).bytes());
        // A class in money, not in words, is for horses that won less.
        const bool inWords = r.raceClass.is(RaceClass::Newcomer) || r.raceClass.is(RaceClass::Unraced) ||
                             r.raceClass.is(RaceClass::Maiden) || r.raceClass.is(RaceClass::Open);
        if (!inWords) copy += "下";
    }
    copy += "  " + racecourseName(codeKey(r, r.racecourse)) + "・";
    copy += copyWeekday(r);

    if (r.raceNumber.value > 9) {
        copy += header.raceNumberText;
    } else {
        copy += toUtf8(toFullWidth(std::to_string(strictNumber(r, r.raceNumber, header_line::race_number.name))));
    }
    copy += "Ｒ " + header.courseText + header.distanceText + "ｍ";
    return copy;
}

std::string racePlaceText(const RaceDataStore& store, int race) {
    const std::string& menuTitle = store.headers.at(static_cast<size_t>(race)).menuTitle;
    return menuTitle.substr(0, menuTitle.find(' ')) + " (" + std::to_string(race + 1) + "/" +
           std::to_string(store.raceCount) + ")";
}

}  // namespace zv
