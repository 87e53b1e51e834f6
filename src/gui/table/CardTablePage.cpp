/*
 * Shows the current reading in four stacked views: the table picture, the SRML report, the HTML
 * preview and the RTF preview. A bottom tab bar switches them, and its index is stored in the
 * preferences and restored from them. The page follows the ReadingSession: readingChanged leads to
 * showChange, which redraws the picture and rich text, reloads the two HTML files, or takes the
 * new name. Save, export and print actions run inside guarded so that thrown errors reach the
 * prompter. PDF export and printing finish asynchronously on the report view and keep their
 * buttons disabled until they do. Full-screen mode swaps the visible toolbar buttons.
 */
#include "gui/table/CardTablePage.h"

#include "core/Numbers.h"
#include "core/ReplaceQuestion.h"
#include "core/cards/Card.h"
#include "core/diary/ReadingStore.h"
#include "core/reading/FileNameTemplate.h"
#include "core/reading/RtfWriter.h"
#include "core/srml/SectionReader.h"
#include "gui/common/CoreText.h"
#include "gui/common/Guard.h"
#include "gui/common/HtmlView.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"
#include "gui/models/InterfaceWords.h"
#include "gui/models/ReadingSession.h"
#include "gui/table/NameBar.h"
#include "pdf/PdfFile.h"
#include "web/PageLayout.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// Wraps a view in a named widget with no margins, so every page of the stack carries its own
// object name.
QWidget* viewPanel(const QString& name, QWidget* view, QWidget* parent)
{
    auto* panel = named(new QWidget(parent), name);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return panel;
}

} // namespace

CardTablePage::CardTablePage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_panel(named(new QWidget(this), QStringLiteral("Panel2")))
{
    auto* namePart = new QWidget(m_panel);
    auto* buttonsPart = new QWidget(m_panel);
    QWidget* toolbar = buttonsPart;
    auto* nameLabel = makeLabel(QStringLiteral("Label49"), tr("Name:"), namePart);
    m_name = named(new QLineEdit(namePart), QStringLiteral("Edit2"));
    nameLabel->setBuddy(m_name);
    m_saveSrml = makeButton(QStringLiteral("Button4"), tr("Save SRML"), toolbar);
    auto* saveRtfButton = makeButton(QStringLiteral("ButtonSaveRTF"), tr("Save RTF"), toolbar);
    auto* saveHtmlButton = makeButton(QStringLiteral("Button6"), tr("Save HTML"), toolbar);
    m_savePdfButton = makeButton(QStringLiteral("ButtonSavePdf"), tr("Save PDF"), toolbar);
    m_printButton = makeButton(QStringLiteral("ButtonPrint"), tr("Print…"), toolbar);
    auto* screenshotButton =
        makeButton(QStringLiteral("ButtonScreenshot"), tr("Screenshot"), toolbar);
    m_newReadingButton = makeButton(QStringLiteral("ButtonReturnNS"), tr("New Reading"), toolbar);
    m_fullScreenButton = makeButton(QStringLiteral("ButtonFSV"), tr("Full Screen"), toolbar);
    m_restoreButton = makeButton(QStringLiteral("ButtonNSV"), tr("Restore Window"), toolbar);
    // New Reading and Restore Window appear only in full screen (see setFullScreen). Save SRML
    // stays disabled until Edit2Change sees a name that is not blank.
    m_newReadingButton->hide();
    m_restoreButton->hide();
    m_saveSrml->setEnabled(false);
    auto* nameRow = new QHBoxLayout(namePart);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    auto* bar = new QHBoxLayout(buttonsPart);
    bar->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button :
         {m_saveSrml, saveRtfButton, saveHtmlButton, m_savePdfButton, m_printButton,
          screenshotButton, m_newReadingButton, m_fullScreenButton, m_restoreButton})
        bar->addWidget(button);
    bar->addStretch(1);
    // The name field keeps room for about fourteen letters beside the buttons.
    auto* toolbarRow = named(
        new NameBar(namePart, buttonsPart,
                    nameLabel->sizeHint().width() + m_name->fontMetrics().averageCharWidth() * 14,
                    m_panel),
        QStringLiteral("Panel1"));

    m_views = named(new QStackedWidget(m_panel), QStringLiteral("PanelViews"));
    m_pictureBox = named(new QScrollArea(m_views), QStringLiteral("ScrollBoxCardTable"));
    m_pictureBox->setBackgroundRole(QPalette::Base);
    // A frame shows when the picture has the focus, so the arrow keys have a visible target.
    m_pictureBox->setFocusPolicy(Qt::StrongFocus);
    // The border is transparent until focus, so its two pixels are always reserved and the picture
    // does not shift when the highlight appears.
    m_pictureBox->setStyleSheet(
        QStringLiteral("QScrollArea { background: white; border: 2px solid transparent; }"
                       "QScrollArea:focus { border: 2px solid palette(highlight); }"));
    m_picture = makeLabel(QStringLiteral("ImageCardTable"), QString(), m_pictureBox);
    m_pictureBox->setWidget(m_picture);
    // The views are named as their tabs are captioned.
    const QString captions[] = {tr("Card Table"), tr("The Report (SRML Preview)"),
                                tr("Export HTML Preview"), tr("Export RTF Preview")};
    m_pictureBox->setAccessibleName(captions[0]);
    m_picture->setAccessibleName(captions[0]);
    m_report = named(new HtmlView(m_views), QStringLiteral("CppWebBrowser1"));
    m_preview = named(new HtmlView(m_views), QStringLiteral("CppWebBrowserPreview"));
    m_richText = named(new QTextEdit(m_views), QStringLiteral("RichEditPreview"));
    m_richText->setReadOnly(true);
    m_richText->setTabChangesFocus(true);
    m_report->setAccessibleName(captions[1]);
    m_preview->setAccessibleName(captions[2]);
    m_richText->setAccessibleName(captions[3]);
    m_richText->setLineWrapMode(QTextEdit::NoWrap);
    m_richText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_richText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_views->addWidget(viewPanel(QStringLiteral("PanelCardTable1"), m_pictureBox, m_views));
    m_views->addWidget(viewPanel(QStringLiteral("PanelReport"), m_report, m_views));
    m_views->addWidget(viewPanel(QStringLiteral("PanelPreviewHTML"), m_preview, m_views));
    m_views->addWidget(viewPanel(QStringLiteral("PanelPreviewRTF"), m_richText, m_views));

    m_tabs = named(new QTabBar(m_panel), QStringLiteral("DockTabSet1"));
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setExpanding(false);
    for (const QString& caption : captions)
        m_tabs->addTab(caption);

    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(toolbarRow);
    panelLayout->addWidget(m_views, 1);
    panelLayout->addWidget(m_tabs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);

    auto* binder = new Binder(state.preferences(), this);
    // Runs when the preferences change. An out-of-range view or the view already shown returns at
    // once, which also ends the round trip started when the tab handler writes the preference.
    binder->onRefresh([this] {
        const int view = m_state.preferences().get().cardTableView;
        if (view < 0 || view >= m_tabs->count() || view == m_tabs->currentIndex())
            return;
        // Selecting a view tab from the settings switches the view at once.
        const QSignalBlocker blocker(m_tabs);
        // The blocker keeps currentChanged from writing the same index back to the preferences, so
        // the switch is made explicitly on the next line.
        m_tabs->setCurrentIndex(view);
        ADockTabSet();
    });
    // A tab chosen by the user is saved as the preferred view, then shown.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_state.preferences().update([index](Preferences& p) { p.cardTableView = index; });
        ADockTabSet();
    });
    // Applies the stored view once at construction.
    binder->refresh();
    // The view chosen shows what the pages of the last reading hold.
    ADockTabSet();
    connect(&state.session(), &ReadingSession::readingChanged, this, &CardTablePage::showChange);
    connect(m_name, &QLineEdit::textChanged, this, &CardTablePage::Edit2Change);
    // Enter in the name box saves, as "Save SRML" would.
    connect(m_name, &QLineEdit::returnPressed, this, [this] {
        // Enter saves only when the button would, that is, when the name is not blank.
        if (m_saveSrml->isEnabled())
            Button4Click();
    });
    connect(m_saveSrml, &QPushButton::clicked, this, &CardTablePage::Button4Click);
    connect(saveRtfButton, &QPushButton::clicked, this, &CardTablePage::saveRtf);
    connect(saveHtmlButton, &QPushButton::clicked, this, &CardTablePage::saveHtml);
    connect(m_savePdfButton, &QPushButton::clicked, this, &CardTablePage::savePdf);
    connect(m_printButton, &QPushButton::clicked, this, &CardTablePage::print);
    // Printing is finished: the printer object is released, the button is enabled again, and only
    // a failure is reported.
    connect(m_report, &HtmlView::printFinished, this, [this](bool success) {
        m_printer.reset();
        m_printButton->setEnabled(true);
        if (!success)
            m_state.prompter().tell(toBytes(tr("The reading could not be printed.")));
    });
    connect(screenshotButton, &QPushButton::clicked, this, &CardTablePage::screenshot);
    connect(m_fullScreenButton, &QPushButton::clicked, this, &CardTablePage::fullScreenRequested);
    connect(m_restoreButton, &QPushButton::clicked, this, &CardTablePage::restoreRequested);
    connect(m_newReadingButton, &QPushButton::clicked, this, &CardTablePage::newReadingRequested);
    // Built after a reading was dealt or loaded: the table shows it as it is.
    if (state.session().hasRendering())
        showRendering();
    // The name is set last; textChanged then runs Edit2Change, which enables Save SRML for a
    // non-blank name.
    m_name->setText(state.session().name());
}

void CardTablePage::putPanelBack()
{
    // Places the panel back in this page's own layout and shows it again.
    layout()->addWidget(m_panel);
    m_panel->show();
}

CardTablePage::~CardTablePage() = default;

void CardTablePage::setFullScreen(bool on)
{
    m_fullScreen = on;
    m_fullScreenButton->setVisible(!on);
    m_restoreButton->setVisible(on);
    m_newReadingButton->setVisible(on);
    // Both HTML views reload their files after the mode changes.
    reloadHtmlViews();
}

QWidget* CardTablePage::switchButton() const
{
    // Returns whichever of the two switch buttons is visible in the current mode.
    return m_fullScreen ? m_restoreButton : m_fullScreenButton;
}

void CardTablePage::focusView()
{
    QWidget* views[] = {m_pictureBox, m_report, m_preview, m_richText};
    const int shown = m_views->currentIndex();
    // The current page index selects the matching widget. With no page (-1) nothing takes the
    // focus.
    if (shown >= 0 && shown < 4)
        views[shown]->setFocus(Qt::OtherFocusReason);
}

void CardTablePage::showChange()
{
    const ReadingSession& session = m_state.session();
    const ReadingSession::Change& change = session.lastChange();
    // The change flags are independent, and one change may need several updates.
    if (change.rendered)
        showRendering();
    if (change.pagesWritten)
        reloadHtmlViews();
    if (change.named)
        m_name->setText(session.name());
}

void CardTablePage::showRendering()
{
    const QImage& picture = m_state.session().picture().image();
    m_picture->setPixmap(QPixmap::fromImage(picture));
    m_picture->resize(picture.size());
    // The picture's box takes the focus: it says all that the picture shows.
    m_picture->setAccessibleName(tableDescription());
    m_pictureBox->setAccessibleName(m_picture->accessibleName());
    // A new picture starts scrolled to its top-left corner.
    m_pictureBox->horizontalScrollBar()->setValue(0);
    m_pictureBox->verticalScrollBar()->setValue(0);

    // Rebuilds the RTF preview line by line. Only lines after the first open a new block, so the
    // document has no empty first paragraph.
    m_richText->clear();
    QTextCursor cursor(m_richText->document());
    bool first = true;
    for (const RichLine& line : m_state.session().richText().lines()) {
        QTextCharFormat format;
        format.setFontPointSize(line.pointSize);
        format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(line.underline);
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.insertText(toQt(line.text), format);
    }
    // Leaves the view at the start of the text rather than after the last line.
    m_richText->moveCursor(QTextCursor::Start);
}

QString CardTablePage::tableDescription() const
{
    // What the picture shows, as a reader would say it: the spread, then each
    // position's meaning, card and orientation.
    const ReadingSession& session = m_state.session();
    const SpokenWords words = spokenWords();
    const Lines spread = findSection(session.reading(), "SPREAD");
    const Lines meanings = findSection(session.reading(), "MEANINGS");
    const Lines& fortune = session.rendered().fortune;
    const Lines& mirrors = session.rendered().mirrors;
    const std::vector<std::string> titles = m_state.titleList();
    QStringList parts;
    // The table caption is filled with the spread's first line, or with an empty string when the
    // spread section has none.
    parts << words.cardTable.arg(spread.empty() ? QString() : toQt(spread.front()));
    for (std::size_t k = 0; k < fortune.size(); ++k) {
        // atoi gives 0 for text that is not a number. A negative value becomes a huge size_t, so
        // its title is left empty.
        const auto card = static_cast<std::size_t>(std::atoi(fortune[k].c_str()));
        QString part = QString::number(k + 1);
        if (k < meanings.size())
            part += QStringLiteral(" (%1)").arg(toQt(meanings[k]));
        // For example, the second position with meaning "Past" and card 0 titled "The Fool" reads
        // "2 (Past): The Fool", followed by its side when one is given.
        part += QStringLiteral(": %1").arg(card < titles.size() ? toQt(titles[card]) : QString());
        if (k < mirrors.size()) {
            const std::string& side = mirrors[k];
            // The known side markers are spoken as words; any other side text is read as it
            // stands.
            part += QStringLiteral(", %1").arg(side == kReversed ? words.reversed
                                               : side == kBlank  ? words.blank
                                               : side == kNormal ? words.normal
                                                                 : toQt(side));
        }
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}

void CardTablePage::ADockTabSet()
{
    // The index is -1 when the bar has no tabs; anything outside the four views is ignored.
    const int view = m_tabs->currentIndex();
    if (view < 0 || view > 3)
        return;
    m_views->setCurrentIndex(view);
    // Entering the view, a screen reader names it by its tab.
    m_views->setAccessibleName(m_tabs->tabText(view));
    // Both HTML views reload their files whenever the view changes, whichever one is shown.
    reloadHtmlViews();
}

void CardTablePage::reloadHtmlViews()
{
    m_report->showFile(m_state.reportFile());
    m_preview->showFile(m_state.previewFile());
}

void CardTablePage::Edit2Change()
{
    // Removes the restricted symbols and checks whether anything was taken out.
    const QString cleaned = toQt(removeRestrictedSymbols(toBytes(m_name->text())));
    if (cleaned != m_name->text()) {
        // The cursor stays where the user typed, less the symbols taken out before it.
        const QString before = m_name->text().left(m_name->cursorPosition());
        // The cursor position is the length of the cleaned text before it. For example, if "?" is
        // removed, the text "ab?c" with the cursor at 4 becomes "abc" with the cursor at 3.
        // setText runs this handler again, but the text is then already clean.
        const int cursor = static_cast<int>(toQt(removeRestrictedSymbols(toBytes(before))).size());
        m_name->setText(cleaned);
        m_name->setCursorPosition(cursor);
    }
    // The saved name is trimmed, so blanks alone cannot name a file.
    m_saveSrml->setEnabled(!trimmed(toBytes(m_name->text())).empty());
}

void CardTablePage::Button4Click()
{
    guarded(m_state.prompter(), [this] {
        const ReadingStore database(m_state.folder(), Store::Database);
        // When save returns false and throws nothing, the name box takes the focus so it can be
        // changed.
        if (database.save(toBytes(m_name->text()), m_state.session().reading(), m_state.prompter(),
                          toBytes(coreText(kDatabaseOverwriteQuestion)))) {
            // The list holds the new entry by the time success is said.
            m_state.storesWritten();
            m_state.prompter().tell(Message(kSaveSuccess));
        } else {
            m_name->setFocus();
        }
        // Runs after either outcome of the save, but is skipped when the save throws, because
        // guarded ends the lambda there.
        m_state.preferences().update([](Preferences& p) { p.savedReadingsStore = 1; });
    });
}

std::optional<std::filesystem::path> CardTablePage::chooseExportFile(const QString& title,
                                                                     const QString& filter)
{
    // A desktop folder that does not exist is not found: the dialog then
    // keeps its own folder.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    std::filesystem::path folder;
    std::error_code error;
    // The error_code overload of is_directory reports failure through that code instead of
    // throwing, so a missing desktop folder simply leaves the folder empty.
    if (!desktop.isEmpty() && std::filesystem::is_directory(toPath(desktop), error))
        folder = toPath(desktop);
    // Every export asks before it replaces a file, as every other save does.
    return chooseFileToWrite(m_state.prompter(), toBytes(title), toBytes(filter), folder,
                             toBytes(m_name->text()));
}

void CardTablePage::saveRtf()
{
    guarded(m_state.prompter(), [this] {
        const auto file = chooseExportFile(tr("Save RTF", "the save dialog's title"),
                                           tr("Rich Text Format File (*.rtf)"));
        // Nothing is written when the dialog is cancelled.
        if (file)
            kestrava::saveRtf(*file, m_state.session().richText());
    });
}

void CardTablePage::saveHtml()
{
    // Switching the tab already runs ADockTabSet through currentChanged. The explicit call covers
    // the case where the HTML preview is already shown, when no signal fires.
    m_tabs->setCurrentIndex(2);
    ADockTabSet();
    guarded(m_state.prompter(), [this] { m_preview->saveAs(m_state.prompter(), {}); });
}

void CardTablePage::showReport()
{
    m_tabs->setCurrentIndex(1);
    ADockTabSet();
    // Waits until the report view has loaded before the caller prints or exports it.
    m_report->waitUntilLoaded();
}

void CardTablePage::savePdf()
{
    guarded(m_state.prompter(), [this] {
        const auto file =
            chooseExportFile(tr("Save PDF", "the save dialog's title"), tr("PDF Document (*.pdf)"));
        if (!file)
            return;
        // The PDF is made from the report view, so that view is shown and loaded first.
        showReport();
        // The engine prints on its own time; one print at a time.
        m_savePdfButton->setEnabled(false);
        // The page may be destroyed before the PDF arrives. The guarded pointer then becomes null,
        // and the callback does nothing.
        const QPointer<CardTablePage> self(this);
        m_report->printToPdf([self, target = *file](const QByteArray& pdf) {
            if (!self)
                return;
            // The button comes back only when the PDF arrives, so a second export cannot start
            // while one is running.
            self->m_savePdfButton->setEnabled(true);
            guarded(self->m_state.prompter(), [&] {
                writePdf(target, pdf);
                // pdfSaved is emitted only after writePdf returns without throwing.
                emit self->pdfSaved(pathText(target));
            });
        });
    });
}

void CardTablePage::print()
{
    guarded(m_state.prompter(), [this] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageLayout(readingPageLayout());
        // When m_choosePrinter is set it replaces the print dialog; otherwise the dialog runs
        // modally and only Accept continues.
        const bool chosen = m_choosePrinter ? m_choosePrinter(*printer, this) : [&] {
            QPrintDialog dialog(printer.get(), this);
            return dialog.exec() == QDialog::Accepted;
        }();
        if (!chosen)
            return;
        showReport();
        m_printButton->setEnabled(false);
        // The printer is stored in the page until printFinished releases it. The print is
        // asynchronous, so a local unique_ptr would destroy the printer while the view still uses
        // it.
        m_printer = std::move(printer);
        m_report->print(m_printer.get());
    });
}

void CardTablePage::screenshot()
{
    guarded(m_state.prompter(), [this] {
        const auto file = chooseExportFile(tr("Screenshot", "the save dialog's title"),
                                           tr("KAJPEG Image File (*.jpg)"));
        // A cancelled dialog writes no file.
        if (!file)
            return;
        // The session's picture writes itself as JPEG to the chosen path.
        m_state.session().picture().saveJpeg(*file);
    });
}

} // namespace kestrava
