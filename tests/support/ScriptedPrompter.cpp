/*
 * Stands in for the Prompter in tests: each call is recorded in a public vector and answered from
 * a queue the test fills, with the front entry taken and removed.
 */
#include "ScriptedPrompter.h"

namespace kestrava::test {

Answer ScriptedPrompter::ask(std::string_view question)
{
    // The question is recorded even when the script has run out.
    questions.emplace_back(question);
    if (answers.empty())
        return m_whenOutOfAnswers;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedPrompter::tell(std::string_view message)
{
    messages.emplace_back(message);
}

bool ScriptedPrompter::tellWithDetails(std::string_view message, std::string_view detailText,
                                       std::string_view action)
{
    messages.emplace_back(message);
    details.emplace_back(detailText);
    actionCaptions.emplace_back(action);
    if (actions.empty())
        return false;
    const bool chosen = actions.front();
    actions.pop_front();
    // A scripted true chooses the action only when there is one to choose; an empty caption gives
    // false.
    return chosen && !action.empty();
}

std::optional<std::filesystem::path>
ScriptedPrompter::chooseSaveFile(std::string_view, std::string_view filter,
                                 const std::filesystem::path& folder, std::string_view fileName)
{
    dialogFilters.emplace_back(filter);
    dialogFolders.push_back(folder);
    dialogNames.emplace_back(fileName);
    return nextFile();
}

std::optional<std::filesystem::path>
ScriptedPrompter::chooseOpenFile(std::string_view, std::string_view filter,
                                 const std::filesystem::path& folder)
{
    dialogFilters.emplace_back(filter);
    openFolders.push_back(folder);
    return nextFile();
}

std::optional<std::filesystem::path>
ScriptedPrompter::chooseFolder(std::string_view, const std::filesystem::path& folder)
{
    openFolders.push_back(folder);
    return nextFile();
}

// Save, open and folder dialogs share this one queue in call order. An entry may itself be empty,
// which the caller receives as no file, the same as an empty queue.
std::optional<std::filesystem::path> ScriptedPrompter::nextFile()
{
    if (files.empty())
        return std::nullopt;
    auto file = files.front();
    files.pop_front();
    return file;
}

} // namespace kestrava::test
