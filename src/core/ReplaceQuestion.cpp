#include "core/ReplaceQuestion.h"

namespace kestrava {

bool mayReplace(Prompter& prompter, const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return true;
    return prompter.ask(
               Message(QT_TRANSLATE_NOOP("Core", "%1 already exists.\nDo you want to replace it?"),
                       file.string())) == Answer::Yes;
}

} // namespace kestrava
