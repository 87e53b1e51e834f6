#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>
#include <filesystem>
#include <optional>

class QPrinter;
class QWebEngineView;

namespace kestrava {

class Prompter;

// The embedded HTML view of the generated pages. Pages are documents, not
// programs: JavaScript is off and nothing is fetched from the network, as
// description files may come from anywhere. The browser engine behind it is
// created when the view is first shown or its page is first needed, so a
// window whose pages show none starts without it; all views share one
// profile.
class HtmlView : public QWidget
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget* parent = nullptr);
    ~HtmlView() override;

    // What the engine needs before the application object exists: no
    // sandbox for root, one renderer for all views, shared OpenGL contexts.
    static void prepareEngine();

    // Shows a local file; showing the same file again reloads it. A view not
    // yet created keeps what it was given and shows it when it is created.
    void showFile(const std::filesystem::path& file);
    bool isLoading() const { return m_loading || m_pending.has_value(); }
    // Waits until the page being loaded is shown.
    void waitUntilLoaded();
    // The view's own "Save As": asks for a file and writes the page shown.
    void saveAs(Prompter& prompter, const std::filesystem::path& folder);

    // Whether the engine's view exists yet.
    bool isCreated() const { return m_view != nullptr; }
    // The page shown, creating the view first when needed.
    QWebEnginePage* page();
    QString title() const;
    QUrl url() const;
    void print(QPrinter* printer);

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

    QWebEngineView* view();
    void display(const Pending& pending);

    QWebEngineView* m_view = nullptr;
    std::optional<Pending> m_pending;
    bool m_loading = false;
};

} // namespace kestrava
