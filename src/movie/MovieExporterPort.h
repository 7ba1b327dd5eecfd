#pragma once
// What an export needs of the movie exporter: convert the movie into a file after the
// exporter's own settings dialog, and the error code of that conversion. The program's
// exporter (the second kit's QTMovieExporterMBS) fills it unless a factory replaces it.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/fw/FolderItem.h"
#include "platform/mov/Model.h"

namespace movie {

class MovieExporterPort {
  public:
    virtual ~MovieExporterPort() = default;
    // Shows the exporter's progress while it writes.
    bool Progress = false;
    // The name the progress window shows.
    QString ProgressName;
    // Asked once the format is chosen, before anything is written, with its file extension
    // (".mov", ".mp4", ".wav"); false cancels with -128.
    std::function<bool(const QString& extension)> FormatChosen;
    // Writes `file`; flags 2 show the settings dialog, 4 offer export formats only.
    virtual bool ConvertMovieToFile(const mov::Movie& movie, const fw::FolderItem& file,
                                    const QString& fileType, const QString& fileCreator, int32_t flags) = 0;
    // 0 after a good conversion; -128 when the user cancelled, -2019 when the progress stopped.
    virtual int32_t Lasterror() const = 0;
    // What went wrong, in words (the cause and the file); empty when the exporter did not say.
    virtual QString LasterrorMessage() const { return {}; }
};

// Replaces the exporter an export makes; an empty factory restores the program's own.
using ExporterFactory = std::function<std::unique_ptr<MovieExporterPort>()>;
ExporterFactory SetExporterFactory(ExporterFactory factory);
std::unique_ptr<MovieExporterPort> MakeExporter();

}  // namespace movie
