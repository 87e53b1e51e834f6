#pragma once

// The saved readings the store benchmarks write: ten cards each, the person,
// spread and question varying with the index, the draws from the caller's
// generator, so every benchmark's store is the same kind of journal.

#include "core/TextFile.h"
#include "core/srml/ReadingDocument.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace kestrava::bench {

inline constexpr const char* kSamplePeople[] = {"Anna", "bert", "Carla", "dave", "Eva", "frank"};
inline constexpr const char* kSampleSpreads[] = {"Celtic Cross", "three Cards", "Horseshoe",
                                                 "Star"};

inline DiaryEntry sampleReading(int i, std::string dateTime, std::mt19937& chance)
{
    static const char* const questions[] = {"Will it rain tomorrow?", "What about work?",
                                            "Shall I move to the sea?", "How is the family?"};
    DiaryEntry entry;
    entry.spreadName = kSampleSpreads[i % 4];
    entry.person = kSamplePeople[i % 6];
    entry.dateTime = std::move(dateTime);
    entry.question = {questions[chance() % 4], "Line two of the notes."};
    const int cards = 10;
    entry.cards = std::to_string(cards);
    entry.description = {"A spread of ten cards.<br />", "Laid as a cross.<br />"};
    entry.comments = {"Read from the centre out.<br />"};
    for (int j = 0; j < cards; ++j) {
        entry.meanings.push_back("What position " + std::to_string(j + 1) + " means");
        entry.positions.push_back(std::to_string(5 + 40 * j) + ",5");
        entry.fortune.push_back(std::to_string(chance() % 79));
        entry.mirrors.emplace_back(chance() % 2 ? "normal" : "reversed");
    }
    return entry;
}

// "Anna 12, Celtic Cross" and, with the date, ", 2024-10-12, 14-07" after it.
inline std::string sampleName(int i, const DiaryEntry& entry, bool withDate)
{
    std::string name =
        std::string(kSamplePeople[i % 6]) + " " + std::to_string(i) + ", " + entry.spreadName;
    return withDate ? name + ", " + entry.dateTime : name;
}

// A plain write: the store's own save would sync every file.
inline void writeSampleReading(const std::filesystem::path& folder, const std::string& name,
                               const DiaryEntry& entry)
{
    std::ofstream out(folder / (name + ".srml"), std::ios::binary);
    out << joinLines(composeDiary(entry));
}

} // namespace kestrava::bench
