#pragma once

#include <QObject>
#include <QString>

namespace kestrava {

// What the pages have to say on the window's status bar: a page says it
// here, and the window that holds the bar shows it.
class StatusMessages : public QObject
{
    Q_OBJECT

public:
    explicit StatusMessages(QObject* parent = nullptr) : QObject(parent) {}

    void say(const QString& text) { emit said(text); }
    // Takes back what was said last.
    void clear() { emit cleared(); }

signals:
    void said(const QString& text);
    void cleared();
};

} // namespace kestrava
