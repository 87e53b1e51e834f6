#include "gui/common/HtmlView.h"
#include "support/GuiFixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <fstream>

using namespace kestrava;
using namespace kestrava::test;

// The page views load the browser engine as a module at their first page.
// A module that cannot be loaded leaves the views saying why, and every use
// of them ends with a message, not a crash.
class WebModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void aBrokenModuleIsSaidInPlaceOfThePage();
};

void WebModuleTest::aBrokenModuleIsSaidInPlaceOfThePage()
{
    ProgramFixture fixture;
    // Not a library: a text file in the module's place.
    const std::filesystem::path module = fixture.home().root() / "kestrava-web.so";
    std::ofstream(module) << "not a module\n";
    qputenv("KESTRAVA_WEB_MODULE", module.string().c_str());
    const std::filesystem::path page = fixture.home().root() / "page.html";
    std::ofstream(page) << "<html><body><p>A page.</p></body></html>\n";

    QWidget window;
    auto* view = new HtmlView(&window);
    view->showFile(page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!view->isCreated());
    QVERIFY(!view->page());
    auto* note = widget<QLabel>(&window, "HtmlViewUnavailable");
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().startsWith(QStringLiteral("The page cannot be shown: ")),
             qPrintable(note->text()));
    QVERIFY(note->text().contains(QStringLiteral("kestrava-web.so")));

    // Printing ends, empty, and the print says it failed.
    bool printed = false;
    QByteArray pdf("unset");
    view->printToPdf([&](const QByteArray& document) {
        printed = true;
        pdf = document;
    });
    QVERIFY(printed);
    QVERIFY(pdf.isEmpty());
    QSignalSpy printFinished(view, &HtmlView::printFinished);
    view->print(nullptr);
    QCOMPARE(printFinished.count(), 1);
    QCOMPARE(printFinished.first().first().toBool(), false);

    // Save As names the file and writes nothing.
    const std::filesystem::path target = fixture.home().root() / "saved.html";
    fixture.prompter.files.push_back(target);
    QSignalSpy failed(view, &HtmlView::saveFailed);
    view->saveAs(fixture.prompter, fixture.home().root());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(fixture.prompter.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(fixture.prompter.messages.front()),
             QStringLiteral("Cannot save %1: the page could not be written.")
                 .arg(QString::fromStdString(target.string())));
    QVERIFY(!std::filesystem::exists(target));
}

QTEST_MAIN(WebModuleTest)
#include "webmoduleTest.moc"
