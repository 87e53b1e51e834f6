#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

class QPrinter;
class QWebEnginePage;

namespace kestrava {

class Prompter;

namespace web {
class View;
}

// The embedded HTML view of the generated pages. Pages are documents, not
// programs: JavaScript is off and nothing is fetched from the network, as
// description files may come from anywhere. The browser engine behind it is
// a module loaded, and the view created, when a view is first shown or its
// page is first needed, so a window whose pages show none starts without the
// engine; all views share one profile. Where the engine cannot be loaded the
// view says why in place of the page.
class HtmlView : public QWidget
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget* parent = nullptr);
    ~HtmlView() override;

    // What the engine needs before the application object exists: no
    // sandbox for root, one renderer for all views.
    static void prepareEngine();

    // Shows a local file; showing the same file again reloads it. A view not
    // yet created keeps what it was given and shows it when it is created.
    void showFile(const std::filesystem::path& file);
    bool isLoading() const { return m_loading || m_pending.has_value(); }
    // Waits until the page being loaded is shown.
    void waitUntilLoaded();
    // The view's own "Save As": asks for a file and writes the page shown,
    // the file it was given, byte for byte.
    void saveAs(Prompter& prompter, const std::filesystem::path& folder);

    // Whether the engine's view exists yet.
    bool isCreated() const { return m_view != nullptr; }
    // The page shown, creating the view first when needed; none when the
    // engine cannot be loaded.
    QWebEnginePage* page();
    QString title() const;
    QUrl url() const;
    void print(QPrinter* printer);
    // Prints the page shown to PDF on the reading's paper; an empty document
    // means it could not be printed.
    void printToPdf(std::function<void(const QByteArray&)> done);
    // What a screen reader hears when the focus comes into the view: the
    // page's text, read once the page is shown (empty before).
    QString spokenText() const { return m_spokenText; }

signals:
    void loadFinished(bool ok);
    void printFinished(bool success);
    void saved(const QString& file);
    void saveFailed(const QString& file);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Pending
    {
        QUrl url;
        std::optional<QByteArray> content;
    };

    web::View* view();
    // Starts the engine for a view just shown, one step per turn of the
    // event loop once the page around it has painted.
    void startAfterPaint();
    void display(const Pending& pending);

    void readSpokenText();

    web::View* m_view = nullptr;
    std::filesystem::path m_shownFile;
    QString m_spokenText;
    bool m_unavailable = false;
    bool m_starting = false;
    std::optional<Pending> m_pending;
    bool m_loading = false;
};

} // namespace kestrava
