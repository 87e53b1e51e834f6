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

} // namespace kestrava
