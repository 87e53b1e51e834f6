/*
 * Builds readings for the diary tests. diaryEntry fills every per-position list from the card
 * count alone. savedReading wraps that same entry's spread sections in tags, passes them to
 * composeReading as a dealt reading and then copies the document, splicing the caller's question
 * in after the question tag.
 */
#include "DiaryFixture.h"

#include "core/srml/ReadingDocument.h"

namespace kestrava::test {

DiaryEntry diaryEntry(int cards)
{
    DiaryEntry entry;
    entry.spreadName = "Line of " + std::to_string(cards);
    entry.cards = std::to_string(cards);
    entry.person = "Anna";
    entry.dateTime = "2024-03-05, 14-07";
    entry.question = {"Will it rain?", "When?"};
    entry.description = {"Cards in a row.<br />"};
    entry.comments = {"Read left to right.<br />"};
    for (int j = 0; j < cards; ++j) {
        entry.meanings.push_back("Meaning " + std::to_string(j + 1));
        // There are ten places to a row, 40 apart, and rows are 60 apart: j = 12 gives "85,65".
        entry.positions.push_back(std::to_string(5 + 40 * (j % 10)) + "," +
                                  std::to_string(5 + 60 * (j / 10)));
        // Card numbers run from 1 to 78 and then start again, so j = 78 gives card 1.
        entry.fortune.push_back(std::to_string(j % 78 + 1));
        entry.mirrors.emplace_back("normal");
    }
    return entry;
}

Lines savedReading(int cards, const std::string& person, const Lines& question)
{
    const DiaryEntry entry = diaryEntry(cards);
    Lines spread{"[SPREAD]", entry.spreadName, "[/SPREAD]", "[CARDS]", entry.cards, "[/CARDS]"};
    for (const auto& [name, lines] :
         {std::pair{"DESCRIPTION", entry.description}, std::pair{"MEANINGS", entry.meanings},
          std::pair{"POSITIONS", entry.positions}, std::pair{"COMMENTS", entry.comments}}) {
        spread.push_back(std::string("[") + name + "]");
        spread.insert(spread.end(), lines.begin(), lines.end());
        spread.push_back(std::string("[/") + name + "]");
    }
    DealtReading reading{entry.spreadName, person,        entry.dateTime, {},
                         spread,           entry.fortune, entry.mirrors};
    Lines document;
    composeReading(reading, document);
    // The question goes in as stored, so a test can give it any "<br />".
    Lines out;
    // The caller's question lines go directly after the "[QUESTION]" tag, so an empty question
    // leaves that section as composeReading wrote it.
    for (std::size_t i = 0; i < document.size(); ++i) {
        out.push_back(document[i]);
        if (document[i] == "[QUESTION]")
            out.insert(out.end(), question.begin(), question.end());
    }
    return out;
}

} // namespace kestrava::test
