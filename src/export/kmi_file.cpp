#include "kmi_file.h"

#include "data/data_folder_lock.h"
#include "data/record_codec.h"
#include "data/sjis.h"
#include "data/text_file.h"
#include "kmi_lines.h"

namespace zv {

std::string allRacesKmiFileName(const RaceDataStore& store) {
    if (store.headers.empty()) return "zv.kmi";
    const RaceHeaderRecord& header = store.headers[0].record;
    const std::string date = storedBytes(header, header.raceDate).bytes();
    return "zv" + toUtf8(date.substr(std::min<size_t>(2, date.size()))) + ".kmi";
}

void writeRaceKmiFile(const std::filesystem::path& path, const RaceDataStore& store, const RaceResult& result) {
    std::vector<std::string> lines;
    appendKmiLines(lines, store.headers.at(static_cast<size_t>(result.race)).record, result.betKeys);
    writeExportFile(path, joinCrLf(lines), FileDurability::Regenerable);
}

BatchOutcome writeAllRacesKmiFile(const std::filesystem::path& path, const RaceDataStore& store,
                                  const BatchRunOptions& options) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(store.raceCount) * kBetKeys);
    BatchOutcome outcome = runBatch(store, options, [&](int race, const RaceRatings& ratings) {
        appendKmiLines(lines, store.headers[race].record, ratings.betKeys);
        return true;
    });
    writeExportFile(path, joinCrLf(lines), FileDurability::Regenerable);
    return outcome;
}

}  // namespace zv
