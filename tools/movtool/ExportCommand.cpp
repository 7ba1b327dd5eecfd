/*
 * Encodes a movie into another format from the shell. exportCommand first turns the option pairs
 * into one settings object, and only when they all parse does it start Qt, open the movie and run
 * the exporter. Unusable arguments give 2, a failed opening or export gives 1.
 */
#include "ExportCommand.h"

#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "platform/av/MovieExporter.h"
#include "platform/mov/MovieFile.h"

namespace {

bool parseSize(const std::string& text, av::ExportSettings& settings) {
    if (text == "original" || text == "half") {
        settings.size = text == "half" ? av::ExportSize::Half : av::ExportSize::Original;
        return true;
    }
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The fourth conversion is there to catch trailing text: "640x480" converts three items and
    // passes, "640x480p" converts four and is refused, "640" converts one.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w <= 0 || h <= 0)
        return false;
    settings.size = av::ExportSize::Custom;
    settings.customSize = QSize(w, h);
    return true;
}

bool parseQuality(const std::string& text, av::ExportSettings& settings) {
    static const std::map<std::string, av::ExportQuality> names{{"low", av::ExportQuality::Low},
                                                                {"medium", av::ExportQuality::Medium},
                                                                {"high", av::ExportQuality::High},
                                                                {"best", av::ExportQuality::Best}};
    auto it = names.find(text);
    if (it == names.end())
        return false;
    settings.quality = it->second;
    return true;
}

}  // namespace

int exportCommand(int argc, char** argv) {
    // Options start at index 4 and come in pairs, so an odd remainder means a value is missing.
    if (argc < 4 || (argc - 4) % 2 != 0)
        return 2;
    av::ExportSettings settings;
    bool haveFormat = false;
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--format") {
            auto format = av::formatWithId(value);
            if (!format)
                return 2;
            settings.format = *format;
            // The format has no default here, so the flag records that one was given. Size and
            // quality may be left out.
            haveFormat = true;
        } else if (!(option == "--size" && parseSize(value, settings)) &&
                   !(option == "--quality" && parseQuality(value, settings))) {
            return 2;
        }
    }
    if (!haveFormat)
        return 2;

    // Text tracks need the font database of a Gui application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to the count and uses the array, so both must outlive app.
    // The platform variable has to be set before app is constructed, because the constructor reads
    // it.
    int qtArgc = 1;
    char name[] = "movtool";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    mov::Movie movie;
    mov::Status s = mov::openMovieFile(argv[2], movie);
    // The export runs only after a successful opening, so the one check below reports either
    // failure.
    if (s)
        s = av::exportMovie(movie, argv[3], settings);
    if (!s) {
        std::cerr << "movtool: " << s.message << " (" << s.code << ")\n";
        return 1;
    }
    return 0;
}
