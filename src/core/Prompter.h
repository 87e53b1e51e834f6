#pragma once

#include "core/Message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

enum class Answer { Yes, No, Cancel };

// Every question an operation asks the user goes through this interface: the
// program answers with message boxes and dialogs, tests with scripted answers.
class Prompter
{
public:
    virtual ~Prompter() = default;
    // A Yes/No/Cancel question with the caption "What to do?".
    virtual Answer ask(std::string_view question) = 0;
    // A modal message.
    virtual void tell(std::string_view message) = 0;
    // The same for a question or message of the core (Message.h): the desktop
    // shows it in the interface's language, everyone else in English.
    virtual Answer ask(const Message& question) { return ask(std::string_view(question.text())); }
    virtual void tell(const Message& message) { tell(std::string_view(message.text())); }
    // A modal message with a long list in a details area that scrolls, so the
    // box stays within the screen; with an `action`, a button of that caption
    // beside OK. True when the user chose the action.
    virtual bool tellWithDetails(std::string_view message, std::string_view details,
                                 std::string_view action)
    {
        static_cast<void>(action);
        tell(std::string(message) + "\n\n" + std::string(details));
        return false;
    }
    // A save dialog opened in `folder` with `fileName` proposed (either may be
    // empty: the dialog's own folder, no name): the chosen file, or nothing
    // when the user cancels.
    virtual std::optional<std::filesystem::path> chooseSaveFile(std::string_view title,
                                                                std::string_view filter,
                                                                const std::filesystem::path& folder,
                                                                std::string_view fileName) = 0;
    // An open dialog for an existing file, starting in a folder: the chosen
    // file, or nothing when the user cancels (or nobody is there to choose).
    virtual std::optional<std::filesystem::path> chooseOpenFile(std::string_view title,
                                                                std::string_view filter,
                                                                const std::filesystem::path& folder)
    {
        static_cast<void>(title);
        static_cast<void>(filter);
        static_cast<void>(folder);
        return std::nullopt;
    }
    // A folder dialog starting in `folder`: the chosen folder, or nothing when
    // the user cancels (or nobody is there to choose).
    virtual std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                              const std::filesystem::path& folder)
    {
        static_cast<void>(title);
        static_cast<void>(folder);
        return std::nullopt;
    }
};

} // namespace kestrava
