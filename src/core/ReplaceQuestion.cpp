/*
 * Asks through a Prompter whether an existing file may be replaced, and saves new files without
 * overwriting a name another program took meanwhile. mayReplace checks for the file and only then
 * asks; chooseFileToWrite puts the save dialog in front of mayReplace. saveNewOrAsk first tries an
 * exclusive create, and falls back to the caller's replace() once the name turns out to be taken.
 */
#include "core/ReplaceQuestion.h"

namespace kestrava {

namespace fs = std::filesystem;

bool askReplace(Prompter& prompter, const fs::path& file)
{
    return prompter.ask(
               Message(QT_TRANSLATE_NOOP("Core", "%1 already exists.\nDo you want to replace it?"),
                       file.string())) == Answer::Yes;
}

bool mayReplace(Prompter& prompter, const fs::path& file)
{
    // With an error code, exists returns false when the check fails, so a path that cannot be
    // examined is written without a question.
    std::error_code error;
    if (!fs::exists(file, error))
        return true;
    return askReplace(prompter, file);
}

bool saveNewOrAsk(const fs::path& file, const Lines& lines, const std::function<bool()>& replace)
{
    std::error_code error;
    // symlink_status makes a dangling link count as taken, the same way the new-file-only save
    // refuses it.
    bool taken = fs::exists(fs::symlink_status(file, error));
    // Runs at most twice: the first pass either writes or sets taken from NameTaken, and the taken
    // branch always returns.
    for (;;) {
        if (taken) {
            if (!replace())
                return false;
            // The ordinary save path follows links and keeps the replaced file's mode.
            writeLines(file, lines);
            return true;
        }
        try {
            SaveOptions options;
            options.newFileOnly = true;
            writeFileAtomically(file, joinLines(lines), options);
            return true;
        } catch (const NameTaken&) {
            // Another program saved under this name since it was looked at:
            // asked as though it had been there before.
            taken = true;
        }
    }
}

std::optional<std::filesystem::path> chooseFileToWrite(Prompter& prompter, std::string_view title,
                                                       std::string_view filter,
                                                       const std::filesystem::path& folder,
                                                       std::string_view fileName)
{
    auto file = prompter.chooseSaveFile(title, filter, folder, fileName);
    if (!file || !mayReplace(prompter, *file))
        return std::nullopt;
    return file;
}

} // namespace kestrava
