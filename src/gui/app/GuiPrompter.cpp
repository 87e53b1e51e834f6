#include "gui/app/GuiPrompter.h"

#include "gui/common/Texts.h"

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
    if (!parent || !parent->isVisible())
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, std::string_view message)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("KESTRAVA"),
                                             toQt(message), QMessageBox::Ok, parent);
    keepInSight(*box, parent);
    return box;
}

std::unique_ptr<QMessageBox> questionBox(QWidget* parent, std::string_view question)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Question, QStringLiteral("What to do?"), toQt(question),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Yes);
    if (auto* icon = box->findChild<QWidget*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QStringLiteral("Question"));
    keepInSight(*box, parent);
    return box;
}

Answer GuiPrompter::ask(std::string_view question)
{
    const int button = questionBox(m_parent, question)->exec();
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void GuiPrompter::tell(std::string_view message)
{
    messageBox(m_parent, message)->exec();
}

bool GuiPrompter::tellWithDetails(std::string_view message, std::string_view details,
                                  std::string_view action)
{
    const auto box = messageBox(m_parent, message);
    box->setDetailedText(toQt(details));
    QPushButton* chosen = nullptr;
    if (!action.empty()) {
        chosen = box->addButton(toQt(action), QMessageBox::ActionRole);
        chosen->setObjectName(QStringLiteral("ButtonMessageAction"));
        chosen->setAccessibleName(chosen->text());
    }
    box->exec();
    return chosen && box->clickedButton() == chosen;
}

std::optional<std::filesystem::path>
GuiPrompter::chooseSaveFile(std::string_view title, std::string_view filter,
                            const std::filesystem::path& folder, std::string_view fileName)
{
    QFileDialog dialog(m_parent, toQt(title));
    if (!folder.empty())
        dialog.setDirectory(pathText(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Whoever asks decides about replacing a file; the dialog never asks itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(toQt(filter));
    const auto suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(toQt(filter));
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
    QFileDialog dialog(m_parent, toQt(title), pathText(folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(toQt(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> GuiPrompter::chooseFolder(std::string_view title,
                                                               const std::filesystem::path& folder)
{
    QFileDialog dialog(m_parent, toQt(title), pathText(folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().constFirst());
}

} // namespace kestrava
