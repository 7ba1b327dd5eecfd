// libFuzzer target: any bytes saved as a movie file take the path of a user's open. What opens is
// drawn, mixed, stepped and saved (UserPath.h). Nothing may crash, hang, read out of bounds or use
// memory without bound, and the opened file must stay as it was.
#include <unistd.h>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "FileHolds.h"
#include "UserPath.h"
#include "platform/av/SoundErrors.h"

namespace fs = std::filesystem;

namespace {

fs::path folder;  // this process's own, so that parallel jobs do not meet

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    av_log_set_level(AV_LOG_QUIET);
    av::setSoundErrorHandler([](const std::string&) {});
    static QGuiApplication app(*argc, *argv);  // text tracks draw with fonts
    folder = fs::temp_directory_path() / ("korvel-fuzz-media-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::atexit([] { fs::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path input = folder / "input.mov";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    mov::Movie movie;
    if (mov::openMovieFile(input.string(), movie))
        avtest::useAsAUserWould(movie, folder);
    if (!fuzzing::FileHolds(input, data, size))
        std::abort();  // the user's file was changed
    return 0;
}
