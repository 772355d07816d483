// Starts a program and times it from outside, through the X server: when its
// first window is mapped and first drawn (the splash on screen), and, after a
// key press sent to that window through XTEST, when its next window is mapped
// and first drawn (the main window on screen). Then asks that window to close
// (WM_DELETE_WINDOW, as a window manager's close button does), waits for the
// program to end and reports its peak resident memory. "Drawn" is the first
// DAMAGE event on the mapped window: the moment its pixels reach the screen.
//
//   xlaunch [--no-handover] [--pause ms] -- program [arguments...]
//
// Prints one line: startup_ms=... handover_ms=... maxrss_kb=... status=...

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows come and go while we look at them; an error about one that is
// already gone is not ours to report.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "xlaunch: %s\n", message);
    std::exit(2);
}

struct TopLevel
{
    bool mapped = false;
    bool drawn = false;
    Damage damage = 0;
};

class Watcher
{
public:
    explicit Watcher(Display *display)
        : m_display(display)
    {
        int error = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &error))
            fail("the X server has no DAMAGE extension");
        int major = 0, minor = 0, event = 0;
        if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }

    // Handles events until a top-level window other than those in `known`
    // is both mapped and drawn, or the time runs out; returns it or 0.
    Window waitForNewWindow(const std::vector<Window> &known, int timeoutMilliseconds)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        while (Clock::now() < deadline) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                handle(event);
            }
            for (const auto &[window, state] : m_windows) {
                if (state.mapped && state.drawn && !contains(known, window))
                    return window;
            }
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return 0;
    }

    void drain(int milliseconds) { waitForNewWindow(allWindows(), milliseconds); }

    std::vector<Window> allWindows() const
    {
        std::vector<Window> windows;
        for (const auto &entry : m_windows)
            windows.push_back(entry.first);
        return windows;
    }

private:
    static bool contains(const std::vector<Window> &windows, Window window)
    {
        for (Window w : windows) {
            if (w == window)
                return true;
        }
        return false;
    }

    void handle(const XEvent &event)
    {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            TopLevel &window = m_windows[event.xcreatewindow.window];
            window.damage = XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && !event.xmap.override_redirect) {
            auto found = m_windows.find(event.xmap.window);
            if (found != m_windows.end())
                found->second.mapped = true;
        } else if (event.type == UnmapNotify) {
            auto found = m_windows.find(event.xunmap.window);
            if (found != m_windows.end())
                found->second.mapped = false;
        } else if (event.type == m_damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            auto found = m_windows.find(damage.drawable);
            if (found != m_windows.end()) {
                if (found->second.mapped)
                    found->second.drawn = true;
                XDamageSubtract(m_display, damage.damage, None, None);
            }
        }
    }

    Display *m_display;
    int m_damageEvent = 0;
    std::map<Window, TopLevel> m_windows;
};

void pressSpace(Display *display, Window window)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    const KeyCode space = XKeysymToKeycode(display, XStringToKeysym("space"));
    XTestFakeKeyEvent(display, space, True, CurrentTime);
    XTestFakeKeyEvent(display, space, False, CurrentTime);
    XFlush(display);
}

void askToClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

int main(int argc, char **argv)
{
    bool handover = true;
    int pauseMilliseconds = 500;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--no-handover") == 0)
            handover = false;
        else if (std::strcmp(argv[first], "--pause") == 0 && first + 1 < argc)
            pauseMilliseconds = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc)
        fail("usage: xlaunch [--no-handover] [--pause ms] -- program [arguments...]");

    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    XSetErrorHandler(ignoreErrors);
    Watcher watcher(display);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        _exit(127);
    }

    const Window splash = watcher.waitForNewWindow({}, 20000);
    if (!splash) {
        kill(child, SIGKILL);
        fail("no window came up");
    }
    const double startup = millisecondsSince(start);

    // A person takes a moment to react to the splash.
    watcher.drain(pauseMilliseconds);
    Window closeTarget = splash;
    double handoverTime = 0;
    if (handover) {
        const auto keyTime = Clock::now();
        pressSpace(display, splash);
        const Window main = watcher.waitForNewWindow(watcher.allWindows(), 20000);
        if (!main) {
            kill(child, SIGKILL);
            fail("no second window after the key press");
        }
        handoverTime = millisecondsSince(keyTime);
        closeTarget = main;
        watcher.drain(pauseMilliseconds);
    }

    askToClose(display, closeTarget);
    int status = 0;
    rusage usage{};
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    pid_t ended = 0;
    while ((ended = wait4(child, &status, WNOHANG, &usage)) == 0 && Clock::now() < deadline)
        usleep(2000);
    if (ended != child) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
        fail("the program did not end when its window was closed");
    }

    std::printf("startup_ms=%.2f handover_ms=%.2f maxrss_kb=%ld status=%d\n", startup, handoverTime, usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    XCloseDisplay(display);
    return 0;
}
