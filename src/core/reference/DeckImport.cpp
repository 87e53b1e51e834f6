/*
 * Turns a folder of card pictures into a deck in the cards folder. listImportPictures gathers the
 * pictures of a folder and of its normal, reversed and blank sub-folders, and planImport reads
 * each name into a card, a back or a blank, reporting what it cannot place or still lacks.
 * importDeck checks the name and the plan, then has buildDeck write every picture, the blank card,
 * the back and info.srml into a hidden sibling folder that is renamed into place only at the end.
 * The hidden names carry the process id, so clearStaleImports can tell a dead import's leftovers
 * from a running one's.
 */
#include "core/reference/DeckImport.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/Prompter.h"
#include "core/cards/Card.h"
#include "core/jpeg/PictureTransform.h"
#include "core/reading/PageFrame.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <map>
#include <set>
#include <unistd.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

bool isPictureFile(const fs::path& file)
{
    const std::string extension = file.extension().string();
    // Only the extension is checked, ignoring case: "a.JPG" passes, a name without an extension
    // does not, and the file's content is never looked at.
    return equalsIgnoringCase(extension, ".jpg") || equalsIgnoringCase(extension, ".jpeg") ||
           equalsIgnoringCase(extension, ".png");
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

fs::path freeSibling(const fs::path& cards, const std::string& prefix)
{
    // Tries prefix0, prefix1 and so on until a name has no entry at all; because symlink_status is
    // used, a dangling link still counts as taken.
    for (int n = 0;; ++n) {
        const fs::path candidate = cards / (prefix + std::to_string(n));
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
}

void writeCard(const fs::path& target, const RgbImage& picture)
{
    fs::create_directories(target.parent_path());
    encodeJpeg(target, picture, 90);
}

// Thrown inside the build when the stop flag is raised; never leaves importDeck.
struct ImportStopped
{
};

class Steps
{
public:
    Steps(const ImportProgress& progress, int total) : m_progress(progress), m_total(total) {}
    void checkStop() const
    {
        // Without a stop flag the import cannot be stopped. A raised flag unwinds the build as
        // ImportStopped, which importDeck turns into Stopped.
        if (m_progress.stop && m_progress.stop->load())
            throw ImportStopped();
    }
    // Told once before the first picture (none done) and after each one.
    void done(int count = 1)
    {
        m_done += count;
        if (m_progress.advanced)
            m_progress.advanced(m_done, m_total);
    }

private:
    const ImportProgress& m_progress;
    int m_total;
    int m_done = 0;
};

void buildDeck(const fs::path& deck, const ImportPlan& plan, const DeckInformation& information,
               const PictureDecoder& decode, Steps& steps)
{
    const auto cardPicture = [&](const fs::path& file) {
        return importedCardPicture(decode(file));
    };
    std::map<int, fs::path> reversed;
    for (const PlacedPicture& picture : plan.reversed)
        reversed[picture.card] = picture.file;
    steps.done(0);
    for (const PlacedPicture& picture : plan.normal) {
        // The flag is read between pictures, so a stop raised while one is being written takes
        // effect before the next one.
        steps.checkStop();
        const std::string name = std::to_string(picture.card) + ".jpg";
        const RgbImage normal = cardPicture(picture.file);
        writeCard(deck / kNormal / name, normal);
        const auto own = reversed.find(picture.card);
        // A card without its own reversed picture gets turnPicture of the normal one, which is
        // already fitted.
        writeCard(deck / kReversed / name,
                  own != reversed.end() ? cardPicture(own->second) : turnPicture(normal));
        steps.done();
    }
    steps.checkStop();
    RgbImage blank;
    if (plan.blank) {
        blank = cardPicture(plan.blank->file);
    } else {
        // Without a planned blank, the blank card is made here as kCardWidth by kCardHeight pixels
        // of three bytes each, all 255.
        blank.width = kCardWidth;
        blank.height = kCardHeight;
        blank.rgb.assign(static_cast<std::size_t>(kCardWidth * kCardHeight * 3), 255);
    }
    writeCard(deck / kBlank / "0.jpg", blank);
    steps.done();
    if (plan.back) {
        steps.checkStop();
        writeCard(deck / "back.jpg", cardPicture(plan.back->file));
        steps.done();
    }
    // info.srml is written after every picture, and the final checkStop still turns a stop raised
    // meanwhile into Stopped, so the folder is removed.
    writeLines(deck / "info.srml", deckInformationLines(information, plan.deckSize));
    steps.checkStop();
}

// The files the program keeps in the cards folder beside the decks.
struct OwnFile
{
    std::string_view name;
    std::string_view what;
};
constexpr OwnFile kOwnFiles[] = {
    {"back.jpg", "the card back of every deck without its own"},
    {"preview.srml", "the page My Decks shows"},
};

// Characters that end a folder name ("/", and "\\" where a page's address
// reads it as one), or that break a picture path where a page writes it into
// src="...": the start of a fragment, a query or an escape, a scheme's colon,
// the attribute's quote, markup, and "|", which a file address may read as a
// drive's colon. "[" and "]" are the marks of the program's document sections.
constexpr std::string_view kRefusedCharacters = "/\\[]#?%:\"<>&|";

std::string refusedCharacters(std::string_view name)
{
    std::vector<std::string> found;
    // Each refused kind is named only once, in order of first appearance, however often it occurs.
    const auto add = [&](std::string text) {
        if (std::find(found.begin(), found.end(), text) == found.end())
            found.push_back(std::move(text));
    };
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are not refused, so UTF-8 letters of any script pass, and all control
        // bytes share one description.
        if (byte < 0x20 || byte == 0x7F)
            add("a control character");
        else if (kRefusedCharacters.find(c) != std::string_view::npos)
            add("\"" + std::string(1, c) + "\"");
    }
    std::string list;
    // The kinds are joined as a list in words: "a", "a or b", "a, b or c". A name "x/y?z/" gives
    // the quoted / and ? joined by "or".
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i > 0)
            list += i + 1 == found.size() ? " or " : ", ";
        list += found[i];
    }
    return list;
}

} // namespace

RgbImage importedCardPicture(const RgbImage& picture)
{
    return fitPicture(picture, kCardWidth, kCardHeight);
}

std::vector<SourcePicture> listImportPictures(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw Error(QT_TRANSLATE_NOOP("Core", "\"%1\" is not a folder of pictures."),
                    folder.string());
    std::vector<SourcePicture> pictures;
    const auto add = [&](const fs::path& from, const std::string& prefix, bool reversed,
                         bool blank) {
        for (const std::string& name : listFiles(from)) {
            if (!isPictureFile(name))
                continue;
            // The prefix is the sub-folder's name as found on disk, so shownName reads for example
            // "Reversed/5.jpg".
            pictures.push_back({from / name, prefix + name, reversed, blank});
        }
    };
    add(folder, "", false, false);
    // Sub-folders are matched by name ignoring case, and the first one listFolders returns wins.
    // Only these three are searched, and nothing deeper.
    const auto sub = [&](std::string_view wanted) -> std::optional<std::string> {
        for (const std::string& name : listFolders(folder)) {
            if (equalsIgnoringCase(name, wanted))
                return name;
        }
        return std::nullopt;
    };
    if (const auto normal = sub(kNormal))
        add(folder / *normal, *normal + "/", false, false);
    if (const auto reversed = sub(kReversed))
        add(folder / *reversed, *reversed + "/", true, false);
    if (const auto blank = sub(kBlank))
        add(folder / *blank, *blank + "/", false, true);
    return pictures;
}

int ImportPlan::turned() const
{
    // planImport puts into reversed only cards that have a normal picture, so for its plans this
    // is never negative: 78 normal and 10 reversed give 68 turned.
    return static_cast<int>(normal.size()) - static_cast<int>(reversed.size());
}

ImportPlan planImport(const std::vector<SourcePicture>& pictures, const ImportOptions& options)
{
    // Words every name shares are the deck's name, not the card's.
    std::vector<NameTokens> tokens;
    for (const SourcePicture& picture : pictures)
        tokens.push_back(nameTokens(picture.file.stem().string()));
    std::set<std::string> shared;
    // With fewer than three pictures no token counts as shared. Otherwise shared starts as the
    // first name's tokens and is intersected with each name in turn, ending as the tokens that
    // every name holds.
    if (pictures.size() >= 3) {
        shared.insert(tokens.front().begin(), tokens.front().end());
        for (const NameTokens& t : tokens) {
            std::set<std::string> both;
            for (const std::string& token : t) {
                if (shared.count(token))
                    both.insert(token);
            }
            shared = std::move(both);
        }
    }
    std::vector<NameReading> readings;
    for (NameTokens& t : tokens) {
        t.erase(std::remove_if(t.begin(), t.end(),
                               [&](const std::string& token) {
                                   // Number tokens are kept even when every name holds them, so
                                   // the number still takes part in reading the name.
                                   return shared.count(token) && !isNumberToken(token);
                               }),
                t.end());
        readings.push_back(readNameTokens(t));
    }

    ImportPlan plan;
    plan.numbering = options.numbering;
    if (plan.numbering == Numbering::Detect) {
        bool zero = false;
        bool last = false;
        bool laidOut = false;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            laidOut = laidOut || pictures[i].shownName.find('/') != std::string::npos;
            if (readings[i].number) {
                zero = zero || *readings[i].number == 0;
                last = last || *readings[i].number == kAllCards;
            }
        }
        // Detect chooses Common only for a flat folder whose numbers include 0 and not kAllCards.
        // Pictures numbered 0 to 77 read as Common, while 1 to 78, or any picture from a
        // sub-folder, read as Identifiers.
        plan.numbering = !laidOut && zero && !last ? Numbering::Common : Numbering::Identifiers;
    }

    std::map<int, PlacedPicture> normal;
    std::map<int, PlacedPicture> reversed;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const SourcePicture& source = pictures[i];
        NameReading reading = readings[i];
        const auto unplaced = [&](const std::string& reason) {
            plan.unplaced.push_back({source.shownName, reason});
        };
        if (reading.number) {
            // A number overrides the card that the name's words gave, and a number that maps to no
            // card leaves the picture unplaced even when its words named a card.
            const auto card =
                cardOfNumber(*reading.number, plan.numbering, options.strengthIsEight);
            if (!card) {
                unplaced("no card has the number " + std::to_string(*reading.number));
                continue;
            }
            reading.card = *card;
            if (*card == kBlankCard)
                reading.role = PictureRole::Blank;
        }
        // A picture in the blank folder becomes the blank whatever its name says, unless its name
        // reads as the back.
        if (source.inBlankFolder && reading.role != PictureRole::Back)
            reading.role = PictureRole::Blank;
        switch (reading.role) {
        case PictureRole::Unknown:
            unplaced("its name names no card");
            continue;
        case PictureRole::Back:
        case PictureRole::Blank: {
            // The first back and the first blank in picture order are kept, and each later one is
            // unplaced with a reason naming the one kept.
            auto& slot = reading.role == PictureRole::Back ? plan.back : plan.blank;
            if (slot)
                unplaced(
                    "there is already " +
                    std::string(reading.role == PictureRole::Back ? "a back" : "a blank card") +
                    ": " + slot->shownName);
            else
                slot = PlacedPicture{kBlankCard, source.file, source.shownName};
            continue;
        }
        case PictureRole::Card:
            break;
        }
        // A picture goes to the reversed side when its name says so or it sits in the reversed
        // folder. Within a side, the first picture for a card wins and any later one is unplaced.
        auto& side = reading.reversed || source.inReversedFolder ? reversed : normal;
        const auto [at, added] = side.try_emplace(
            reading.card, PlacedPicture{reading.card, source.file, source.shownName});
        if (!added)
            unplaced("card " + std::to_string(reading.card) + " is already " +
                     at->second.shownName);
    }

    // A single normal card above kMajorCards makes the wanted deck a full one, so the majors plus
    // one minor card list all the other minors as missing, and deckSize stays 0.
    const bool minors = std::any_of(normal.begin(), normal.end(),
                                    [](const auto& entry) { return entry.first > kMajorCards; });
    const int wanted = minors ? kAllCards : kMajorCards;
    for (int card = 1; card <= wanted; ++card) {
        if (!normal.count(card))
            plan.missing.push_back(card);
    }
    if (plan.missing.empty() && !normal.empty())
        plan.deckSize = wanted;
    for (auto& [card, picture] : normal)
        plan.normal.push_back(picture);
    for (auto& [card, picture] : reversed) {
        // A reversed picture without a normal one is unplaced, since buildDeck writes reversed
        // pictures only beside normal ones.
        if (normal.count(card))
            plan.reversed.push_back(picture);
        else
            plan.unplaced.push_back(
                {picture.shownName, "card " + std::to_string(card) + " has no normal picture"});
    }
    return plan;
}

Lines deckInformationLines(const DeckInformation& information, int deckSize)
{
    Lines lines;
    const auto section = [&](const std::string& name, const std::string& value) {
        const std::string text = trimmed(value);
        // A blank field leaves out its whole section, and the value written is trimmed and
        // escaped. CARDS is always written, because to_string never gives an empty text.
        if (text.empty())
            return;
        lines.push_back("[" + name + "]");
        lines.push_back(escaped(text));
        lines.push_back("[/" + name + "]");
    };
    section("DESIGNER", information.designer);
    section("CARDS", std::to_string(deckSize));
    section("YEAR", information.year);
    section("COUNTRY", information.country);
    const Lines description = splitLines(information.description);
    // The description is written only when some line has text. Then every line is kept, blank ones
    // too, escaped but not trimmed, each with "<br />" added.
    if (std::any_of(description.begin(), description.end(),
                    [](const std::string& line) { return !trimmed(line).empty(); })) {
        lines.emplace_back("[DESCRIPTION]");
        for (const std::string& line : description)
            lines.push_back(escaped(line) + "<br />");
        lines.emplace_back("[/DESCRIPTION]");
    }
    return lines;
}

std::string checkedDeckName(std::string_view name)
{
    const std::string deck = trimmed(name);
    if (deck.empty())
        throw Error(QT_TRANSLATE_NOOP("Core", "Please, give the deck a name."));
    // Checks run in order: empty, leading dot, refused characters, then the program's own file
    // names, compared ignoring case so that "Back.JPG" is refused too.
    if (deck.front() == '.')
        throw Error(QT_TRANSLATE_NOOP("Core", "A deck name cannot start with a dot."));
    const std::string refused = refusedCharacters(deck);
    if (!refused.empty())
        throw Error(QT_TRANSLATE_NOOP("Core",
                                      "A deck name cannot hold %1: the deck's folder and the paths "
                                      "of its pictures in the pages are made from its name."),
                    refused);
    for (const OwnFile& own : kOwnFiles) {
        if (equalsIgnoringCase(deck, own.name))
            throw Error(QT_TRANSLATE_NOOP("Core", "\"%1\" in the cards folder is the program's own "
                                                  "file: %2. Please, give the deck another name."),
                        deck, own.what);
    }
    return deck;
}

void clearStaleImports(const fs::path& cards)
{
    std::error_code ec;
    for (fs::directory_iterator it(cards, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool building = name.starts_with(".import-");
        const bool replaced = name.starts_with(".replaced-");
        if (!building && !replaced)
            continue;
        // "-PID-N" at the end, after the deck's own name.
        const std::size_t lastDash = name.rfind('-');
        // The PID and N are taken from the end because a deck name may hold dashes: in
        // ".import-My-Deck-4242-0", lastDash is the dash before 0, pidDash the one before 4242,
        // and the deck is My-Deck.
        const std::size_t pidDash = lastDash == std::string::npos || lastDash == 0
                                        ? std::string::npos
                                        : name.rfind('-', lastDash - 1);
        const std::size_t prefix = building ? 8 : 10;
        if (pidDash == std::string::npos || pidDash < prefix)
            continue;
        long pid = 0;
        const char* first = name.data() + pidDash + 1;
        const char* last = name.data() + lastDash;
        const auto [stop, parsed] = std::from_chars(first, last, pid);
        // A folder is touched only when its PID parses fully, is positive, is not this process,
        // and kill with signal 0 fails with ESRCH, meaning there is no such process. A process
        // that exists but cannot be signalled keeps its folders.
        if (parsed != std::errc() || stop != last || pid <= 0 || pid == ::getpid() ||
            !(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            continue;
        std::error_code ignored;
        const fs::path deck = cards / name.substr(prefix, pidDash - prefix);
        // A replaced deck goes back to its name only when nothing holds that name; otherwise it is
        // removed, like every stale build folder. Errors are ignored and leave the folder for a
        // later call.
        if (replaced && !fs::exists(fs::symlink_status(deck, ignored)))
            fs::rename(it->path(), deck, ignored);
        else
            fs::remove_all(it->path(), ignored);
    }
}

Message replaceDeckQuestion(const std::string& name)
{
    return Message(
        QT_TRANSLATE_NOOP("Core",
                          "There is already a deck \"%1\". Replace it with the imported pictures?"),
        name);
}

ImportOutcome importDeck(const ProgramFolder& folder, const std::string& name,
                         const ImportPlan& plan, const DeckInformation& information,
                         const PictureDecoder& decode, Prompter& prompter,
                         const ImportProgress& progress)
{
    const std::string deck = checkedDeckName(name);
    if (!plan.complete())
        throw Error(
            QT_TRANSLATE_NOOP("Core", "The pictures do not make a deck of 22 or 78 cards."));
    const fs::path cards = folder.cards();
    const fs::path target = cards / deck;
    std::error_code ec;
    // symlink_status looks at the name itself, so a link of that name counts as taken even when it
    // points nowhere.
    const bool replacing = fs::exists(fs::symlink_status(target, ec));
    // Only a folder is a deck; a file of that name is the user's or the program's own.
    if (replacing && !fs::is_directory(target, ec))
        throw Error(QT_TRANSLATE_NOOP("Core",
                                      "There is already \"%1\" in the cards folder, and it is not "
                                      "a deck: it is kept, so please, give the deck another name."),
                    deck);
    if (replacing && prompter.ask(replaceDeckQuestion(deck)) != Answer::Yes)
        return ImportOutcome::Kept;

    // Dead imports' leftovers are cleared before this import makes its own folders. Those folders
    // carry this process's id, so other imports leave them alone while it runs.
    clearStaleImports(cards);
    const std::string mine = "-" + std::to_string(::getpid()) + "-";
    const fs::path building = freeSibling(cards, ".import-" + deck + mine);
    try {
        fs::create_directories(cards);
        // The total counts each normal picture, the blank card and the back when there is one. A
        // reversed picture is written in its normal picture's step, so 78 cards and a back give
        // 80.
        Steps steps(progress, static_cast<int>(plan.normal.size()) + 1 + (plan.back ? 1 : 0));
        buildDeck(building, plan, information, decode, steps);
        if (replacing) {
            // The old deck is renamed aside before the new one moves in, and if that second rename
            // fails it is put back and the error goes on. A process killed between the two renames
            // leaves a .replaced folder that clearStaleImports restores.
            const fs::path old = freeSibling(cards, ".replaced-" + deck + mine);
            fs::rename(target, old);
            try {
                fs::rename(building, target);
            } catch (...) {
                fs::rename(old, target, ec);
                throw;
            }
            fs::remove_all(old, ec);
        } else {
            fs::rename(building, target);
        }
    } catch (const ImportStopped&) {
        // Every way out except success removes the build folder. A stop returns Stopped, a
        // filesystem error becomes an Error naming the deck, and any other exception is rethrown
        // unchanged.
        fs::remove_all(building, ec);
        return ImportOutcome::Stopped;
    } catch (const fs::filesystem_error& error) {
        fs::remove_all(building, ec);
        throw Error(QT_TRANSLATE_NOOP("Core", "The deck \"%1\" could not be made: %2."), deck,
                    error.code().message());
    } catch (...) {
        fs::remove_all(building, ec);
        throw;
    }
    return ImportOutcome::Made;
}

} // namespace kestrava
