#pragma once

#include "core/Prompter.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrava::test {

// Answers questions and file dialogs from a script and keeps what was said.
// A question past the script gets `whenOutOfAnswers`, a dialog past it none.
class ScriptedPrompter : public Prompter
{
public:
    explicit ScriptedPrompter(Answer whenOutOfAnswers = Answer::Cancel)
        : m_whenOutOfAnswers(whenOutOfAnswers)
    {
    }

    std::deque<Answer> answers;
    // Save and open dialogs answer from here.
    std::deque<std::optional<std::filesystem::path>> files;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<std::string> details;
    std::deque<bool> actions;
    std::vector<std::string> actionCaptions;
    std::vector<std::string> dialogFilters;
    std::vector<std::filesystem::path> dialogFolders;
    std::vector<std::string> dialogNames;
    // The folders open dialogs were shown in.
    std::vector<std::filesystem::path> openFolders;

    Answer ask(std::string_view question) override;
    void tell(std::string_view message) override;
    // Told with details: the message goes to `messages`, the details to
    // `details`; the action is chosen when `actions` says so (not when empty).
    bool tellWithDetails(std::string_view message, std::string_view details,
                         std::string_view action) override;
    std::optional<std::filesystem::path> chooseSaveFile(std::string_view title,
                                                        std::string_view filter,
                                                        const std::filesystem::path& folder,
                                                        std::string_view fileName) override;
    std::optional<std::filesystem::path>
    chooseOpenFile(std::string_view title, std::string_view filter,
                   const std::filesystem::path& folder) override;
    // Folder dialogs answer from `files` too; their folders go to `openFolders`.
    std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                      const std::filesystem::path& folder) override;

private:
    std::optional<std::filesystem::path> nextFile();

    Answer m_whenOutOfAnswers;
};

} // namespace kestrava::test
