#include "core/TextFile.h"
#include "core/reading/Deal.h"
#include "gui/models/AppState.h"
#include "support/CharsetDecoding.h"
#include "support/GuiFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace kestrava;
using namespace kestrava::test;

// The reading shown is written again when the charset is chosen, so its
// pages read right in each choice and back.
class CharsetTest : public QObject
{
    Q_OBJECT

private slots:
    void theShownReadingFollowsTheChosenCharset();
};

void CharsetTest::theShownReadingFollowsTheChosenCharset()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    auto* name = widget<QLineEdit>(window.get(), "LabeledEdit1");
    name->setText(QStringLiteral(u"Анна Éva ☉"));
    // The name goes into the report.
    click(window.get(), "CheckBox11");
    auto* codePages = widget<QComboBox>(window.get(), "CBCodePage");
    window->pages()->setCurrentIndex(MainWindow::NewReading);
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    const std::filesystem::path report = reportPagePath(fixture.folder());
    const std::filesystem::path preview = previewPagePath(fixture.folder());
    const std::string shown = readFile(report);
    for (const int choice : {3, 1, 2, 0}) {
        codePages->setCurrentIndex(choice);
        const std::string charset(Preferences::kCodePages[static_cast<std::size_t>(choice)]);
        for (const auto& file : {report, preview}) {
            const std::string bytes = readFile(file);
            QVERIFY2(bytes.find("charset=" + charset) != std::string::npos, charset.c_str());
            const std::string text = decodedPage(bytes, charset);
            QVERIFY2(text.find("Анна Éva ☉") != std::string::npos, charset.c_str());
        }
    }
    // Back on UTF-8, the page is the one first shown, byte for byte.
    QCOMPARE(readFile(report), shown);
}

QTEST_MAIN(CharsetTest)
#include "charsetTest.moc"
