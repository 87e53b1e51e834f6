#pragma once

#include "core/Prompter.h"

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace kestrava {

// Questions and messages as modal boxes, files through the save dialog.
class GuiPrompter : public Prompter
{
public:
    void setParent(QWidget* parent) { m_parent = parent; }

    Answer ask(std::string_view question) override;
    void tell(std::string_view message) override;
    Answer ask(const Message& question) override;
    void tell(const Message& message) override;
    bool tellWithDetails(std::string_view message, std::string_view details,
                         std::string_view action) override;
    std::optional<std::filesystem::path> chooseSaveFile(std::string_view title,
                                                        std::string_view filter,
                                                        const std::filesystem::path& folder,
                                                        std::string_view fileName) override;
    std::optional<std::filesystem::path>
    chooseOpenFile(std::string_view title, std::string_view filter,
                   const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                      const std::filesystem::path& folder) override;

private:
    QWidget* m_parent = nullptr;
};

// A message: a plain box under the program's title with one OK button.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, std::string_view message);
// A question: "What to do?" (in the interface's language) with Yes, No and Cancel.
std::unique_ptr<QMessageBox> questionBox(QWidget* parent, std::string_view question);

} // namespace kestrava
