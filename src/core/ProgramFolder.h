#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kestrava {

// The folder that holds the program and every folder of its data. Passed to
// whatever touches files, so tests can point it at a temporary folder.
class ProgramFolder
{
public:
    explicit ProgramFolder(std::filesystem::path root) : m_root(std::move(root)) {}
    // A program folder whose journal (database/ and diary/) lives in `journal`
    // (a folder a sync tool carries between computers); everything else, the
    // settings included, stays in `root`, per computer.
    ProgramFolder(std::filesystem::path root, std::filesystem::path journal)
        : m_root(std::move(root)), m_journal(std::move(journal))
    {
    }

    // The folder of the running executable.
    static ProgramFolder ofExecutable();

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path cards() const { return m_root / "cards"; }
    std::filesystem::path spreads() const { return m_root / "spreads"; }
    std::filesystem::path descriptions() const { return m_root / "descriptions"; }
    std::filesystem::path titles() const { return m_root / "titles"; }
    std::filesystem::path xfiles() const { return m_root / "xfiles"; }
    // The folder holding database/ and diary/: the program folder unless the
    // journal was put elsewhere.
    const std::filesystem::path& journal() const { return m_journal.empty() ? m_root : m_journal; }
    bool journalElsewhere() const { return !m_journal.empty(); }
    std::filesystem::path database() const { return journal() / "database"; }
    std::filesystem::path diary() const { return journal() / "diary"; }
    // A file named as a backup names it, "database/…", "diary/…" or any other
    // folder of the program: where it lives on this computer.
    std::filesystem::path fileOf(const std::filesystem::path& relative) const;

    std::filesystem::path deckFolder(const std::string& deck) const { return cards() / deck; }
    std::filesystem::path spreadFile(const std::string& spread) const
    {
        return spreads() / (spread + ".srml");
    }
    std::filesystem::path descriptionFile(const std::string& source) const
    {
        return descriptions() / (source + ".srml");
    }
    std::filesystem::path customDescriptionFile() const { return descriptions() / "Custom.srml"; }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_journal;
};

// The list of the shipped files of an installation, one "SHA-256  path" line
// each, beside them in PREFIX/share/kestrava.
inline constexpr const char* kShippedListName = "shipped-files";

// A program installed into a prefix (a system package): the executables in
// PREFIX/lib/kestrava, the files it ships (decks, spreads, descriptions,
// titles, default settings) in PREFIX/share/kestrava, the desktop's files
// under PREFIX/share. Nothing is written there at run time: the program works
// in the user's program folder.
struct Installation
{
    std::filesystem::path prefix;

    std::filesystem::path shipped() const { return prefix / "share" / "kestrava"; }
    std::filesystem::path shippedList() const { return shipped() / kShippedListName; }
};

// The installation whose executables lie in this folder; nothing for a
// program folder with the executables beside the data (the build's, or the
// one scripts/kestrava installs into).
std::optional<Installation> installationOf(const std::filesystem::path& executableFolder);

// The program folder of an installed program's user: `kestravaHome` (the
// value of $KESTRAVA_HOME) when set and not empty, otherwise the folder
// Kestrava in `home` (the value of $HOME, or the account's home when unset).
ProgramFolder usersProgramFolder(const char* kestravaHome, const char* home);

} // namespace kestrava
