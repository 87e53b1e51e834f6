#include "core/ReplaceQuestion.h"

namespace kestrava {

bool mayReplace(Prompter& prompter, const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return true;
    return prompter.ask(file.string() + " already exists.\nDo you want to replace it?") ==
           Answer::Yes;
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
