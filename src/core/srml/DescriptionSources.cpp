/*
 * Builds the section names of description documents and gathers one card's text from each checked
 * description source.
 */
#include "core/srml/DescriptionSources.h"

#include "core/Error.h"
#include "core/cards/Card.h"
#include "core/srml/SectionReader.h"

namespace kestrava {

std::vector<std::string> listDescriptionSources(const ProgramFolder& folder)
{
    return listDocumentNames(folder.descriptions());
}

// With id "5" the name reads CARD ID="5" TYPE=" followed by the orientation word passed through
// upperCaseWord and a closing quote.
std::string cardSectionName(std::string_view id, std::string_view orientationWord)
{
    return "CARD ID=\"" + std::string(id) + "\" TYPE=\"" + upperCaseWord(orientationWord) + "\"";
}

std::string cardSectionName(int id, std::string_view orientationWord)
{
    return cardSectionName(std::to_string(id), orientationWord);
}

std::vector<std::string> descriptionSectionNames()
{
    // Order: NAME, the blank card 0, then normal and reversed for each card from 1 to kAllCards,
    // which gives 2 + 2*kAllCards names.
    std::vector<std::string> names{"NAME", cardSectionName(0, kBlank)};
    for (int id = 1; id <= kAllCards; ++id) {
        names.push_back(cardSectionName(id, kNormal));
        names.push_back(cardSectionName(id, kReversed));
    }
    return names;
}

std::vector<DescriptionBlock> cardDescriptions(SectionSources& sources,
                                               const std::vector<bool>& checks, std::string_view id,
                                               std::string_view orientationWord)
{
    std::vector<DescriptionBlock> blocks;
    const std::string section = cardSectionName(id, orientationWord);
    // Checks and sources are paired by index; entries beyond the shorter list are ignored.
    const std::size_t count = std::min(checks.size(), sources.descriptionSources.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (!checks[k])
            continue;
        // The position stays set on sources after the call; each checked source is loaded twice,
        // once for NAME and once for the card section.
        sources.currentSourcePosition = static_cast<int>(k);
        const Lines name = sources.read("NAME", "CDS1");
        if (name.empty())
            throw Error(
                QT_TRANSLATE_NOOP("Core", "The description source \"%1\" has no [NAME] section."),
                sources.descriptionSources[k]);
        blocks.push_back({name.front(), sources.read(section, "CDS1")});
    }
    return blocks;
}

} // namespace kestrava
