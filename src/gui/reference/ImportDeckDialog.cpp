/*
 * Builds a modal dialog that turns a folder of pictures into a deck. readFolder runs
 * listImportPictures and planImport with the chosen numbering into m_plan. showPlan draws that
 * plan as thumbnails, a list of unplaced pictures and a summary, and enables Import only for a
 * folder that was read and a plan that is complete. import hands the plan and the typed deck
 * details to importDeck, which reports through showProgress and reads m_stop, set by the progress
 * dialog's Cancel. start clears every field before each opening, so one dialog serves every
 * import.
 */
#include "gui/reference/ImportDeckDialog.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/reading/PageFrame.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/FolderLists.h"
#include "raster/PictureFile.h"

#include <QBuffer>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// The thumbnail's size, also set as the mapping list's icon size, so each picture fits inside the
// list's 96 by 118 grid cell with room for its caption.
constexpr int kThumbWidth = 48;
constexpr int kThumbHeight = 78;

// The card as the import will write it, made from the picture read at about
// the card's size. The import turns no picture by its orientation tag, so
// neither does the thumbnail.
QIcon thumbnail(const std::filesystem::path& file)
{
    // Through the guarded read: a FIFO among the pictures shows no thumbnail
    // instead of freezing the dialog.
    std::string bytes;
    // Only Error is caught here; an unreadable file gives an empty icon and the rest of the plan
    // still shows.
    try {
        bytes = readFile(file);
    } catch (const Error&) {
        return QIcon();
    }
    // fromRawData does not copy, so bytes must outlive data, the buffer and the reader; all four
    // end together at the end of this function.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    // The size comes from the picture's header. An invalid size means unknown, and the picture is
    // then read at full size.
    const QSize size = reader.size();
    // A larger picture is decoded already shrunk to fit the card, keeping its proportions: one
    // twice the card's width and height decodes at exactly the card's size. A picture no larger
    // than the card is read as it is.
    if (size.isValid() && (size.width() > kCardWidth || size.height() > kCardHeight))
        reader.setScaledSize(size.scaled(kCardWidth, kCardHeight, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return QIcon();
    // The picture goes through the same card-making step as the import, so the thumbnail shows the
    // card as it will be written rather than the raw file.
    const QImage card = qtPicture(importedCardPicture(rgbPicture(image)));
    // Shrunk to fit 48 by 78 with its proportions kept, so a card narrower than that ratio shows
    // with space beside it.
    return QIcon(QPixmap::fromImage(
        card.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Puts a caption in column 0 and its edit in column 1 of the given row, and returns the edit. The
// caption, colon included, is also the edit's spoken name.
QLineEdit* addLabeled(QGridLayout* grid, int row, const QString& name, const QString& caption,
                      QWidget* parent)
{
    const LabeledEdit field = makeLabeledEdit(name, caption, parent);
    field.edit->setAccessibleName(caption);
    grid->addWidget(field.label, row, 0);
    grid->addWidget(field.edit, row, 1);
    return field.edit;
}

} // namespace

ImportDeckDialog::ImportDeckDialog(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("ImportDeckDialog"));
    setWindowTitle(tr("Import Deck"));
    setModal(true);
    resize(820, 560);

    const LabeledEdit folder =
        makeLabeledEdit(QStringLiteral("EditImportFolder"), tr("Folder of pictures:"), this);
    m_folderEdit = folder.edit;
    m_folderEdit->setAccessibleName(tr("Folder of pictures"));
    auto* browse = makeButton(QStringLiteral("ButtonImportBrowse"), tr("Browse…"), this);
    auto* read = makeButton(QStringLiteral("ButtonImportRead"), tr("Read Folder"), this);
    auto* numberingGroup =
        makeGroup(QStringLiteral("GroupImportNumbering"), tr("Numbers in the file names"), this);
    // The three radios share numberingGroup as their parent, so they exclude each other; options()
    // turns the checked one into a Numbering value.
    m_detect = makeRadio(QStringLiteral("RadioImportDetect"), tr("As the folder suggests"),
                         numberingGroup);
    m_identifiers =
        makeRadio(QStringLiteral("RadioImportIds"), tr("1–78 (the Fool is 21)"), numberingGroup);
    m_common = makeRadio(QStringLiteral("RadioImportCommon"), tr("00–77 (the Fool is 00)"),
                         numberingGroup);
    m_justiceEight = makeCheck(QStringLiteral("CheckImportJusticeEight"),
                               tr("Trump 8 is Justice, 11 Strength"), numberingGroup);
    m_detect->setChecked(true);
    // Icon mode with static movement shows the plan as a grid that the user cannot rearrange.
    // Adjust lays the grid out again when the dialog is resized.
    m_mapping = named(new QListWidget(this), QStringLiteral("ListImportMapping"));
    m_mapping->setViewMode(QListView::IconMode);
    m_mapping->setIconSize(QSize(kThumbWidth, kThumbHeight));
    m_mapping->setGridSize(QSize(96, 118));
    m_mapping->setResizeMode(QListView::Adjust);
    m_mapping->setMovement(QListView::Static);
    m_mapping->setWordWrap(true);
    m_mapping->setAccessibleName(tr("Where each picture goes"));
    auto* unplacedLabel = makeLabel(QStringLiteral("LabelImportUnplaced"), tr("Not placed:"), this);
    m_unplaced = named(new QListWidget(this), QStringLiteral("ListImportUnplaced"));
    m_unplaced->setAccessibleName(tr("Pictures not placed"));
    // Kept short so the mapping grid takes most of the left column.
    m_unplaced->setMaximumHeight(80);
    unplacedLabel->setBuddy(m_unplaced);
    m_summary = makeLabel(QStringLiteral("LabelImportSummary"), QString(), this);
    m_summary->setWordWrap(true);

    auto* form = new QGridLayout;
    m_name = addLabeled(form, 0, QStringLiteral("EditImportName"), tr("Deck name:"), this);
    m_designer = addLabeled(form, 1, QStringLiteral("EditImportDesigner"), tr("Designer:"), this);
    m_year = addLabeled(form, 2, QStringLiteral("EditImportYear"), tr("Year:"), this);
    m_country = addLabeled(form, 3, QStringLiteral("EditImportCountry"), tr("Country:"), this);
    auto* descriptionLabel =
        makeLabel(QStringLiteral("LabelImportDescription"), tr("Description:"), this);
    m_description = named(new QPlainTextEdit(this), QStringLiteral("MemoImportDescription"));
    m_description->setTabChangesFocus(true);
    m_description->setAccessibleName(tr("Description"));
    descriptionLabel->setBuddy(m_description);
    m_import = makeButton(QStringLiteral("ButtonImport"), tr("Import"), this);
    auto* cancel = makeButton(QStringLiteral("ButtonImportCancel"), tr("Cancel"), this);
    // Each button's spoken name is its caption, so a screen reader says the same words the user
    // sees.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             browse, read, m_detect, m_identifiers, m_common, m_justiceEight, m_import, cancel})
        button->setAccessibleName(button->text());
    // Return in the folder field reads the folder; it never imports.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder.label);
    folderRow->addWidget(m_folderEdit, 1);
    folderRow->addWidget(browse);
    folderRow->addWidget(read);
    auto* numbering = new QVBoxLayout(numberingGroup);
    numbering->addWidget(m_detect);
    numbering->addWidget(m_identifiers);
    numbering->addWidget(m_common);
    numbering->addWidget(m_justiceEight);
    auto* left = new QVBoxLayout;
    left->addWidget(m_mapping, 1);
    left->addWidget(unplacedLabel);
    left->addWidget(m_unplaced);
    auto* right = new QVBoxLayout;
    right->addWidget(numberingGroup);
    right->addLayout(form);
    right->addWidget(descriptionLabel);
    right->addWidget(m_description, 1);
    right->addWidget(m_summary);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(body, 1);

    connect(browse, &QPushButton::clicked, this, [this] { this->browse(); });
    connect(read, &QPushButton::clicked, this, [this] { readFolder(); });
    connect(m_folderEdit, &QLineEdit::returnPressed, this, [this] { readFolder(); });
    // A numbering change reads the folder again only after a read has succeeded, so the plan
    // follows the choice. Before that, or after a failed read, these clicks do nothing.
    for (QAbstractButton* choice :
         std::initializer_list<QAbstractButton*>{m_detect, m_identifiers, m_common, m_justiceEight})
        connect(choice, &QAbstractButton::clicked, this, [this] {
            if (m_read)
                readFolder();
        });
    // Hidden until an import writes pictures.
    m_progress = named(new QProgressDialog(this), QStringLiteral("ImportProgressDialog"));
    m_progress->setWindowTitle(tr("Import Deck"));
    m_progress->setWindowModality(Qt::WindowModal);
    // With no delay, showProgress's show() brings the dialog up at once rather than after the
    // default wait.
    m_progress->setMinimumDuration(0);
    // Without these, reaching the maximum would reset and close the dialog itself. Here it holds
    // the final count until import's scope guard closes it.
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    auto* progressLabel = makeLabel(QStringLiteral("LabelImportProgress"),
                                    tr("Writing the card pictures…"), m_progress);
    auto* progressBar = named(new QProgressBar(m_progress), QStringLiteral("ProgressImport"));
    progressBar->setFormat(QStringLiteral("%v / %m"));
    progressBar->setAccessibleName(tr("Card pictures written"));
    auto* stop = makeButton(QStringLiteral("ButtonImportStop"), tr("Cancel"), m_progress);
    stop->setAccessibleName(stop->text());
    m_progress->setLabel(progressLabel);
    m_progress->setBar(progressBar);
    m_progress->setCancelButton(stop);
    // The dialog would show itself after a while; it shows only while importing.
    m_progress->reset();
    m_progress->hide();

    connect(m_import, &QPushButton::clicked, this, [this] { import(); });
    // Only sets the flag. importDeck reads it between pictures through progress.stop, so the stop
    // takes effect after the current picture.
    connect(m_progress, &QProgressDialog::canceled, this, [this] { m_stop = true; });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // With m_read false this shows the prompt to choose a folder and leaves Import disabled.
    showPlan();
}

// The dialog is made once and reused, so every field, the plan and m_read go back to their first
// state before open(). open() returns at once, and the dialog stays window-modal.
void ImportDeckDialog::start()
{
    m_folderEdit->clear();
    m_read = false;
    m_plan = ImportPlan();
    for (QLineEdit* edit : {m_name, m_designer, m_year, m_country})
        edit->clear();
    m_description->clear();
    m_detect->setChecked(true);
    m_justiceEight->setChecked(false);
    showPlan();
    open();
    // Typing goes to the folder field at every opening, not where the last one ended.
    m_folderEdit->setFocus(Qt::OtherFocusReason);
}

ImportOptions ImportDeckDialog::options() const
{
    ImportOptions chosen;
    // Common takes precedence over Identifiers, and Detect is the fallback when neither is
    // checked.
    chosen.numbering = m_common->isChecked()        ? Numbering::Common
                       : m_identifiers->isChecked() ? Numbering::Identifiers
                                                    : Numbering::Detect;
    // The box says that Justice is 8, so checking it means Strength is not 8. The option is stored
    // the other way round.
    chosen.strengthIsEight = !m_justiceEight->isChecked();
    return chosen;
}

void ImportDeckDialog::browse()
{
    // Starts from the folder typed so far. A cancelled choice returns an empty string and changes
    // nothing.
    const QString chosen =
        QFileDialog::getExistingDirectory(this, windowTitle(), m_folderEdit->text());
    if (chosen.isEmpty())
        return;
    m_folderEdit->setText(chosen);
    readFolder();
}

void ImportDeckDialog::readFolder()
{
    // Surrounding spaces are dropped before the text becomes a path.
    const std::filesystem::path folder = toPath(m_folderEdit->text().trimmed());
    // On any failure while listing or planning, m_read is false, and the partial plan is replaced
    // by an empty one.
    m_read = guarded(m_state.prompter(),
                     [&] { m_plan = planImport(listImportPictures(folder), options()); });
    if (!m_read)
        m_plan = ImportPlan();
    else if (m_name->text().trimmed().isEmpty())
        m_name->setText(pathText(folder.filename().empty() ? folder.parent_path().filename()
                                                           : folder.filename()));
    showPlan();
}

void ImportDeckDialog::showPlan()
{
    // Both lists are rebuilt from nothing at every call, so a re-read never leaves items from an
    // earlier plan.
    m_mapping->clear();
    m_unplaced->clear();
    const std::vector<std::string> titles = m_state.titleList();
    // A card number outside the title list gets an empty title rather than an out-of-range read.
    const auto title = [&](int card) {
        return card >= 0 && card < static_cast<int>(titles.size())
                   ? toQt(titles[static_cast<std::size_t>(card)])
                   : QString();
    };
    const auto add = [&](const PlacedPicture& picture, const QString& text, const QString& spoken) {
        // Giving m_mapping as the parent appends the item to the list. The text is what is shown,
        // the spoken text is what a screen reader says, and the tooltip names the source file.
        auto* item = new QListWidgetItem(thumbnail(picture.file), text, m_mapping);
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setToolTip(toQt(picture.shownName));
    };
    // Items go in this order: normal pictures, reversed ones, then the back, then the blank card,
    // which is listed as card 0 with card 0's title.
    for (const PlacedPicture& picture : m_plan.normal)
        add(picture, QStringLiteral("%1 %2").arg(picture.card).arg(title(picture.card)),
            tr("Card %1: %2, from %3")
                .arg(picture.card)
                .arg(title(picture.card), toQt(picture.shownName)));
    for (const PlacedPicture& picture : m_plan.reversed)
        add(picture, tr("%1 %2, reversed").arg(picture.card).arg(title(picture.card)),
            tr("Card %1: %2, reversed, from %3")
                .arg(picture.card)
                .arg(title(picture.card), toQt(picture.shownName)));
    if (m_plan.back)
        add(*m_plan.back, tr("Back"), tr("Card back, from %1").arg(toQt(m_plan.back->shownName)));
    if (m_plan.blank)
        add(*m_plan.blank, QStringLiteral("0 %1").arg(title(0)),
            tr("Blank card, from %1").arg(toQt(m_plan.blank->shownName)));
    // Each unplaced picture shows with the reason the planner gave, as "name (reason)".
    for (const UnplacedPicture& picture : m_plan.unplaced)
        new QListWidgetItem(
            QStringLiteral("%1 (%2)").arg(toQt(picture.shownName), toQt(picture.reason)),
            m_unplaced);

    QString summary;
    if (!m_read) {
        summary = tr("Choose a folder of JPEG or PNG pictures.");
    } else if (m_plan.complete()) {
        summary =
            tr("A deck of %1 cards, numbered %2. %3 reversed pictures are "
               "made by turning the normal ones.")
                .arg(m_plan.deckSize)
                .arg(m_plan.numbering == Numbering::Common ? QStringLiteral("00–77")
                                                           : tr("as the program's cards 1–78"))
                .arg(m_plan.turned());
    } else {
        // An incomplete plan lists the missing card numbers. Two gaps show as "2 missing (5, 17)".
        QStringList missing;
        for (const int card : m_plan.missing)
            missing << QString::number(card);
        summary = tr("No deck of 22 or 78 cards: %1 missing (%2).")
                      .arg(m_plan.missing.size())
                      .arg(missing.join(QStringLiteral(", ")));
    }
    m_summary->setText(summary);
    m_summary->setAccessibleName(summary);
    // This is the only place the Import button is enabled, so it always matches the plan on show.
    m_import->setEnabled(m_read && m_plan.complete());
}

void ImportDeckDialog::import()
{
    // Checked again, because import() is also reachable while the button state is not what gates
    // it.
    if (!m_read || !m_plan.complete())
        return;
    DeckInformation information;
    information.designer = toBytes(m_designer->text());
    information.year = toBytes(m_year->text());
    information.country = toBytes(m_country->text());
    information.description = toBytes(m_description->toPlainText());
    std::string name;
    // Stays Kept unless importDeck returns, so a failure before or during the import never counts
    // as made.
    ImportOutcome outcome = ImportOutcome::Kept;
    // Cleared before each import, so a Cancel pressed during an earlier import does not stop this
    // one.
    m_stop = false;
    ImportProgress progress;
    progress.advanced = [this](int done, int total) {
        showProgress(done, total);
    };
    // Points at the member flag. This is valid because importDeck runs to its end inside this
    // call.
    progress.stop = &m_stop;
    const bool ok = guarded(m_state.prompter(), [&] {
        // The name check runs before the progress scope guard exists, so a rejected name never
        // touches the progress dialog.
        name = checkedDeckName(toBytes(m_name->text()));
        // Closed however the import ends, so a failure's message shows alone.
        const auto closeProgress = qScopeGuard([this] {
            m_progress->reset();
            m_progress->hide();
        });
        outcome = importDeck(m_state.folder(), name, m_plan, information, decodePicture,
                             m_state.prompter(), progress);
    });
    // When the import fails or does not make the deck, the dialog stays open with its entries, so
    // the user can change them and try again.
    if (!ok || outcome != ImportOutcome::Made)
        return;
    // The lists are refreshed before the dialog closes and announces the new deck, so a receiver
    // that looks the name up in them can find it.
    m_state.lists().refresh();
    accept();
    emit deckImported(toQt(name));
}

// Runs between pictures: shows how far the import is and lets the windows
// paint and the Cancel button be pressed.
void ImportDeckDialog::showProgress(int done, int total)
{
    // The first call of each import sets the range and shows the dialog. The reset and hide at the
    // end of import make the next import's first call do the same.
    if (!m_progress->isVisible()) {
        m_progress->setRange(0, total);
        m_progress->show();
    }
    m_progress->setValue(done);
    // Without this, nothing would paint and the Cancel click would not be delivered until the
    // import ended.
    QCoreApplication::processEvents();
}

} // namespace kestrava
