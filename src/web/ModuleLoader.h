#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace kestrava::web {

struct Module;

// What the engine reads from the environment as it starts, set before any
// application object exists: no sandbox for root (the engine refuses to run
// as root inside it), and one renderer for all the program's local pages
// rather than one per view, and the pages handed to the accessibility bus
// for screen readers (also asked for when the module is loaded). A value the
// user set is kept.
void prepareEngine();

// The engine module, loaded at the first call: beside the program, else the
// build's own (where a test or a tool runs in the build, found from the
// executable's folder), or the file that
// KESTRAVA_WEB_MODULE names. The engine wants the application's shared
// OpenGL context to exist, so an application must exist; the context is set
// up here when the application did not make one at its start (made for
// OpenGL only when the pages are not composed in software). None, and why in
// `failure`, when the module cannot be loaded; the answer holds for the run.
const Module* engineModule(QString& failure);

// Begins the load on a worker thread, once: the module and the engine's
// libraries are read and linked there, so the window keeps answering; the
// little that must run on the application's thread is done when they are.
// `ready` then runs on the application's thread, while `context` lives, and
// engineModule answers at once. At once when the load is done already.
void loadEngineModule(QObject* context, std::function<void()> ready);

} // namespace kestrava::web
