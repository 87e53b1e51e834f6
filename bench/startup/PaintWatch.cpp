// Starts a program under the X server of $DISPLAY and times it from the
// outside: when its window (found by title) is mapped, when the window says it
// first painted (KESTRAVA_PAINT_STAMP), and two last paints, polled every few
// milliseconds: the window's own contents (`last_paint`), and what a user
// sees, the window's area of the screen with the window manager's frame
// (`screen_paint`: whatever else shows there, a splash, a frame drawn late,
// counts). A last paint is the time after which it stays still for 100 ms.
// Then, at a given time after the launch, the PSS of the program and its
// helpers.
//
//   bench_paint_watch TITLE SECONDS PROGRAM [ARGUMENTS...]
//
// Prints one line: mapped=… stamp=… last_paint=… screen_paint=… (seconds)
// pss_mib=… processes=…; with PAINT_WATCH_VERBOSE set, each change seen on
// standard error.

#include "Pss.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed seconds from the steady clock, so a change of the system clock cannot skew any of the
// timings.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Installed as the X error handler so that a window that vanishes between lookup and query does
// not end the process through Xlib's default handler; each caller checks the failed call's return
// value instead.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Depth-first search for the first window whose name equals title exactly, testing `from` before
// its children; depth limits how many levels below `from` are searched, and the result is 0 when
// nothing matches.
Window findWindow(Display* display, Window from, const char* title, int depth)
{
    char* name = nullptr;
    if (XFetchName(display, from, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return from;
    }
    if (depth == 0)
        return 0;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, from, &root, &parent, &children, &count)) {
        // The loop stops at the first match, so with duplicate titles the earliest in stacking
        // order under the earliest parent wins.
        for (unsigned int k = 0; k < count && !found; ++k)
            found = findWindow(display, children[k], title, depth - 1);
        if (children)
            XFree(children);
    }
    return found;
}

// One reading of a window's contents: taken is false when the window was not viewable or its image
// could not be read.
struct Shot
{
    bool taken = false;
    // Stays true while every byte equals the byte at the same offset within the first four, so an
    // image of one repeated four-byte pixel counts as plain.
    bool plain = true;
    unsigned long long hash = 0;
};

// Reads the whole window at its current size and digests every byte, including row padding.
Shot shoot(Display* display, Window window)
{
    Shot shot;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return shot;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return shot;
    shot.taken = true;
    // Start value of the digest: each byte is then xored in and the result multiplied by a fixed
    // odd constant.
    shot.hash = 1469598103934665603ULL;
    const auto* data = reinterpret_cast<const unsigned char*>(image->data);
    const std::size_t size =
        static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height);
    for (std::size_t k = 0; k < size; ++k) {
        shot.hash = (shot.hash ^ data[k]) * 1099511628211ULL;
        if (shot.plain && data[k] != data[k % 4])
            shot.plain = false;
    }
    XDestroyImage(image);
    return shot;
}

// The window's area of the screen, its frame included.
struct Area
{
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
};

// Window origin translated to root coordinates, widened by _NET_FRAME_EXTENTS when set and clipped
// to the screen. Example: a window at 100,50 of 800x600 with extents 2,2,30,2 gives 98,20 to
// 902,652, an area of 804x632.
Area frameArea(Display* display, Window window)
{
    Area area;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return area;
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    long left = 0, right = 0, top = 0, bottom = 0;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    // Format-32 properties come back from Xlib as an array of long, hence the cast below; count
    // must be 4 or the extents stay zero.
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        left = values[0];
        right = values[1];
        top = values[2];
        bottom = values[3];
    }
    if (data)
        XFree(data);
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const int x0 = std::max(0, x - static_cast<int>(left));
    const int y0 = std::max(0, y - static_cast<int>(top));
    const int x1 = std::min(screenWidth, x + attributes.width + static_cast<int>(right));
    const int y1 = std::min(screenHeight, y + attributes.height + static_cast<int>(bottom));
    // A window wholly off screen gives an empty area.
    if (x1 <= x0 || y1 <= y0)
        return area;
    area = {x0, y0, static_cast<unsigned>(x1 - x0), static_cast<unsigned>(y1 - y0)};
    return area;
}

// Digest of the screen pixels under area, read from the root window. Position and size are mixed
// into the start value, so a move or resize changes the digest even over identical pixels. The
// result is 0 when the image cannot be read.
unsigned long long hashOfArea(Display* display, const Area& area)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width,
                              area.height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    unsigned long long hash =
        1469598103934665603ULL ^ (static_cast<unsigned long long>(area.x) << 48) ^
        (static_cast<unsigned long long>(area.y) << 32) ^ (area.width << 16) ^ area.height;
    const auto* data = reinterpret_cast<const unsigned char*>(image->data);
    const std::size_t size =
        static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height);
    for (std::size_t k = 0; k < size; ++k)
        hash = (hash ^ data[k]) * 1099511628211ULL;
    XDestroyImage(image);
    return hash;
}

} // namespace

// Exit codes: 2 on bad usage, 77 without a display, 1 when the pipe cannot be made.
int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SECONDS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const char* title = argv[1];
    // atof gives 0 for text it cannot parse, which makes the memory reading follow the watch loop
    // at once.
    const double pssAfter = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 77;
    }
    XSetErrorHandler(ignoreErrors);
    // PAINT_WATCH_VERBOSE: every change seen, on standard error.
    const bool verbose = std::getenv("PAINT_WATCH_VERBOSE") != nullptr;
    ::setenv("KESTRAVA_PAINT_STAMP", "1", 1);

    // The child's standard error goes into this pipe so the first-paint line can be read; the
    // variable set above is inherited by the child.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return 1;
    const auto start = Clock::now();
    // Launch time in microseconds on CLOCK_MONOTONIC; the number after "first-paint " is read in
    // the same unit and clock.
    const long long startStamp = [] {
        timespec time{};
        ::clock_gettime(CLOCK_MONOTONIC, &time);
        return static_cast<long long>(time.tv_sec) * 1'000'000 + time.tv_nsec / 1000;
    }();
    // The child takes its own process group so that kill(-child) reaches its helpers, and exits
    // with 127 if execv fails. The parent makes the read end non-blocking so the poll loop never
    // stalls.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::execv(argv[3], argv + 3);
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);

    std::string said;
    // -1 marks a time not yet seen and is printed as -1.000.
    double mapped = -1, stamp = -1, lastPaint = -1, screenPaint = -1;
    Window window = 0;
    unsigned long long lastHash = 0, lastAreaHash = 0;
    bool painted = false;
    // Polls about every 3 ms and gives up 30 s after the launch.
    while (secondsSince(start) < 30) {
        char buffer[4096];
        // With nothing to read, read returns -1 and nothing is appended.
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0)
            said.append(buffer, static_cast<std::size_t>(got));
        if (stamp < 0) {
            const auto at = said.find("first-paint ");
            // The number is parsed only once the line's newline has arrived, so a half-read number
            // is never taken; 12 is the length of "first-paint ". Example: a value of 1500000 with
            // startStamp 1000000 gives a stamp of 0.5 s.
            if (at != std::string::npos && said.find('\n', at) != std::string::npos)
                stamp = static_cast<double>(std::atoll(said.c_str() + at + 12) - startStamp) / 1e6;
        }
        // Once found, the window is kept for the rest of the run.
        if (!window) {
            window = findWindow(display, DefaultRootWindow(display), title, 3);
        }
        if (window) {
            const Shot shot = shoot(display, window);
            const double now = secondsSince(start);
            if (shot.taken) {
                if (mapped < 0)
                    mapped = now;
                // lastHash starts at 0, so the first readable image always counts as a paint.
                if (shot.hash != lastHash) {
                    lastHash = shot.hash;
                    lastPaint = now;
                    if (verbose)
                        std::fprintf(stderr, "window changed at %.3f s\n", now);
                }
                // Latched, so plain frames shown later cannot undo it.
                painted = painted || !shot.plain;
                const unsigned long long areaHash = hashOfArea(display, frameArea(display, window));
                if (areaHash != lastAreaHash) {
                    lastAreaHash = areaHash;
                    screenPaint = now;
                    if (verbose)
                        std::fprintf(stderr, "screen changed at %.3f s\n", now);
                }
                // Stops only when both digests have held for 100 ms, the window has shown
                // non-plain content and the stamp has arrived.
                if (painted && stamp >= 0 && now - lastPaint >= 0.1 && now - screenPaint >= 0.1)
                    break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    // If the launch is already more than pssAfter seconds ago, memory is read at once.
    const double wait = pssAfter - secondsSince(start);
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    const auto memory = kestrava::bench::treeMemory(child);
    std::printf("mapped=%.3f stamp=%.3f last_paint=%.3f screen_paint=%.3f pss_mib=%.1f "
                "processes=%d\n",
                mapped, stamp, lastPaint, screenPaint, memory.mib, memory.processes);
    std::fflush(stdout);
    // The tree is taken before signalling, because descendants lose their parent link to child
    // once it dies.
    const auto tree = kestrava::bench::processTree(child);
    ::kill(-child, SIGTERM);
    for (const pid_t pid : tree)
        ::kill(pid, SIGTERM);
    int status = 0;
    // Waits up to 100 × 20 ms = 2 s for child to exit before SIGKILL.
    for (int k = 0; k < 100 && ::waitpid(child, &status, WNOHANG) == 0; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const pid_t pid : tree)
        ::kill(pid, SIGKILL);
    ::waitpid(child, &status, 0);
    XCloseDisplay(display);
    return 0;
}
