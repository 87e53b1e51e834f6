/*
 * Shows the program's message boxes, questions and file dialogs for the core through the Prompter
 * calls. Each box is built by a helper, and the class runs it modally with exec(). Boxes raised
 * with no visible parent are kept on top. Texts arrive either as plain strings, which are
 * converted as they are, or as core messages and dialog texts, which coreText translates. The file
 * choosers return no value when the dialog is cancelled or nothing is selected.
 */
#include "gui/app/GuiPrompter.h"

#include "gui/common/CoreText.h"
#include "gui/common/Texts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace kestrava {

namespace {

// A box without a visible window to sit on (during start-up, under the
// always-on-top splash) stays on top itself, so it is never hidden.
void keepInSight(QMessageBox& box, QWidget* parent)
{
    // A null or hidden parent leaves the box with nothing to sit on, so it gets the stay-on-top
    // flag.
    if (!parent || !parent->isVisible())
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// A title or filter of a file dialog: the core's own are translated here, the
// pages' come translated.
QString dialogText(std::string_view text)
{
    return coreText(text);
}

std::unique_ptr<QMessageBox> shownMessage(QWidget* parent, const QString& message)
{
    // A plain message box has no icon and a single OK button.
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("KESTRAVA"),
                                             message, QMessageBox::Ok, parent);
    keepInSight(*box, parent);
    return box;
}

std::unique_ptr<QMessageBox> shownQuestion(QWidget* parent, const QString& question)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Question, QCoreApplication::translate("kestrava::GuiPrompter", "What to do?"),
        question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Yes);
    // The icon label is looked up by Qt's internal object name; if it is not found, the box is
    // used without the accessible name.
    if (auto* icon = box->findChild<QWidget*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QCoreApplication::translate("kestrava::GuiPrompter", "Question",
                                                            "the icon of a question box"));
    keepInSight(*box, parent);
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, std::string_view message)
{
    return shownMessage(parent, toQt(message));
}

std::unique_ptr<QMessageBox> questionBox(QWidget* parent, std::string_view question)
{
    return shownQuestion(parent, toQt(question));
}

namespace {

Answer answerOf(QMessageBox& box)
{
    // exec() returns the standard button that was pressed.
    const int button = box.exec();
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    // No, and every other outcome, including Cancel and closing the box, map to No or Cancel; only
    // Yes gives Answer::Yes.
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

} // namespace

Answer GuiPrompter::ask(std::string_view question)
{
    // The temporary box lives until the end of this statement, after its exec() has returned.
    return answerOf(*shownQuestion(m_parent, toQt(question)));
}

void GuiPrompter::tell(std::string_view message)
{
    shownMessage(m_parent, toQt(message))->exec();
}

Answer GuiPrompter::ask(const Message& question)
{
    return answerOf(*shownQuestion(m_parent, coreText(question)));
}

void GuiPrompter::tell(const Message& message)
{
    shownMessage(m_parent, coreText(message))->exec();
}

bool GuiPrompter::tellWithDetails(std::string_view message, std::string_view details,
                                  std::string_view action)
{
    const auto box = shownMessage(m_parent, toQt(message));
    box->setDetailedText(toQt(details));
    QPushButton* chosen = nullptr;
    // The extra button is added only for a non-empty action text; its object name lets it be found
    // by that name.
    if (!action.empty()) {
        chosen = box->addButton(toQt(action), QMessageBox::ActionRole);
        chosen->setObjectName(QStringLiteral("ButtonMessageAction"));
        chosen->setAccessibleName(chosen->text());
    }
    box->exec();
    // True only when the added action button was clicked; without an action, this is always false.
    return chosen && box->clickedButton() == chosen;
}

std::optional<std::filesystem::path>
GuiPrompter::chooseSaveFile(std::string_view title, std::string_view filter,
                            const std::filesystem::path& folder, std::string_view fileName)
{
    QFileDialog dialog(m_parent, dialogText(title));
    // An empty folder leaves the dialog in its default directory.
    if (!folder.empty())
        dialog.setDirectory(pathText(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Whoever asks decides about replacing a file; the dialog never asks itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString filterText = dialogText(filter);
    dialog.setNameFilter(filterText);
    // The first "*.ext" in the filter becomes the default suffix: "Reports (*.html)" gives html,
    // which is added when a typed name has no suffix.
    const auto suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filterText);
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    // The name alone, so the dialog stays in the folder it was given.
    dialog.selectFile(toQt(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path>
GuiPrompter::chooseOpenFile(std::string_view title, std::string_view filter,
                            const std::filesystem::path& folder)
{
    // The folder is passed as the starting directory even when it is empty.
    QFileDialog dialog(m_parent, dialogText(title), pathText(folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(dialogText(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> GuiPrompter::chooseFolder(std::string_view title,
                                                               const std::filesystem::path& folder)
{
    QFileDialog dialog(m_parent, dialogText(title), pathText(folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Only folders are listed, and the choice must be an existing directory.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().constFirst());
}

} // namespace kestrava
