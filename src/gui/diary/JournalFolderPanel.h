#pragma once

#include "gui/models/Services.h"

#include <QGroupBox>
#include <filesystem>

class QLineEdit;
class QPushButton;

namespace kestrava {

// "Journal folder" of Save Options: where this computer keeps the readings
// (database/ and diary/), which may be a folder a sync tool carries to other
// computers. Choosing a folder moves the journal there or joins the journal
// already there; the window then opens again on it.
class JournalFolderPanel : public QGroupBox
{
    Q_OBJECT

public:
    JournalFolderPanel(const Services& services, QWidget* parent);

private:
    void choose();
    void useProgramFolder();
    void changeTo(const std::filesystem::path& target);

    const Services& m_services;
    QLineEdit* m_folder;
    QPushButton* m_choose;
    QPushButton* m_programFolder;
};

} // namespace kestrava
