// The outside judge of bench/run-first-frame: waits until a part of a window has settled, runs a
// command (the key that starts playback), and prints the milliseconds from the command's start
// to the first look at that part which finds it changed. It reads the pixels from the X server
// through shared memory, a look about every two milliseconds at 1080p.
// Usage: first_frame_probe WINDOW X Y WIDTH HEIGHT COMMAND [ARGUMENTS...]   ("-" when nothing changed)

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Looker {
  public:
    Looker(Display* display, Window window, int x, int y, int width, int height)
        : display_(display), window_(window), x_(x), y_(y) {
        const int screen = DefaultScreen(display);
        image_ = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                                 ZPixmap, nullptr, &shm_, unsigned(width), unsigned(height));
        shm_.shmid = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        XSync(display, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both sides let go
    }
    ~Looker() {
        XShmDetach(display_, &shm_);
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
    }
    // The pixels now.
    const char* look() {
        XShmGetImage(display_, window_, image_, x_, y_, AllPlanes);
        return image_->data;
    }
    size_t bytes() const { return size_t(image_->bytes_per_line) * size_t(image_->height); }

  private:
    Display* display_;
    Window window_;
    int x_, y_;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
};

// Milliseconds from the start of `command` to the first change of what the looker sees, once it
// has settled; not a number when nothing changed, negative when the look could not be made.
double watch(Looker& looker, char** command) {
    // Settled: unchanged for half a second (a window that has just opened may still be drawn).
    std::vector<char> settled(looker.bytes());
    std::memcpy(settled.data(), looker.look(), settled.size());
    for (auto since = Clock::now(), start = since; msSince(since) < 500;) {
        if (msSince(start) > 20000) {
            std::fprintf(stderr, "first_frame_probe: the window never settled\n");
            return -1.0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (const char* now = looker.look(); std::memcmp(settled.data(), now, settled.size()) != 0) {
            std::memcpy(settled.data(), now, settled.size());
            since = Clock::now();
        }
    }

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], nullptr, nullptr, command, environ) != 0) {
        std::fprintf(stderr, "first_frame_probe: %s could not run\n", command[0]);
        return -1.0;
    }
    double changedAt = std::nan("");
    // A look a millisecond: the judge keeps off the cores the players need.
    while (msSince(start) < 10000) {
        if (std::memcmp(settled.data(), looker.look(), settled.size()) != 0) {
            changedAt = msSince(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return changedAt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: first_frame_probe WINDOW X Y WIDTH HEIGHT COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "first_frame_probe: no X server with shared memory\n");
        return 1;
    }
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const double changedAt = [&] {
        Looker looker(display, window, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                      std::atoi(argv[5]));
        return watch(looker, argv + 6);
    }();
    XCloseDisplay(display);
    if (changedAt < 0)
        return 1;
    if (std::isnan(changedAt))
        std::printf("-\n");
    else
        std::printf("%.1f\n", changedAt);
    return 0;
}
