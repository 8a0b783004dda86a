#include "index_lines.h"

#include "data/field.h"
#include "data/record_codec.h"
#include "data/store.h"
#include "predict/ratings.h"
#include "race_key.h"

namespace zv {

void appendIndexLines(const RaceDataStore& store, const RaceRatings& ratings, std::vector<std::string>& lines) {
    const RaceKey key = raceKeyOf(store.headers.at(static_cast<size_t>(ratings.race)).record);
    const std::string prefix = key.racecourse + "," + key.date + "," + key.number + ",";
    const std::vector<HorseRecord>& horses = store.records(ratings.race).horses;
    for (size_t n = 0; n < ratings.pastColumns.size(); ++n) {
        // The name as its line holds it, so that bytes that are no character leave as they came.
        const HorseRecord& horse = horses.at(n);
        const Cp932 name = storedBytes(horse, horse.horseName);
        lines.push_back(prefix + std::to_string(n + 1) + "," + std::string(trimmed(name.bytes())) + "," +
                        indexText(ratings.pastColumns[n].combined));
    }
}

}  // namespace zv
