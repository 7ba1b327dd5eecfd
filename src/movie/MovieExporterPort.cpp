/*
 * Supplies the exporter for an export: whatever the installed factory makes, or the kit's exporter
 * behind the port when the factory slot is empty. The slot is one static shared by all callers, so
 * a replacement stays in force until the next SetExporterFactory call.
 */
#include "movie/MovieExporterPort.h"

#include "platform/kits/QTMovieExporterMBS.h"

namespace movie {
namespace {

// The program's exporter.
class KitExporter : public MovieExporterPort {
  public:
    bool ConvertMovieToFile(const mov::Movie& movie, const fw::FolderItem& file, const QString& fileType,
                            const QString& fileCreator, int32_t flags) override {
        // Handed over at the start of each conversion, since the caller fills these fields only
        // after MakeExporter has returned.
        exporter_.Progress = Progress;
        exporter_.Naming = {ProgressName, FormatChosen};
        return exporter_.ConvertMovieToFile(movie, file, fileType, fileCreator, flags);
    }
    int32_t Lasterror() const override { return exporter_.Lasterror; }
    QString LasterrorMessage() const override { return exporter_.LasterrorMessage; }

  private:
    QTMovieExporterMBS exporter_;
};

ExporterFactory& Factory() {
    static ExporterFactory factory;
    return factory;
}

}  // namespace

ExporterFactory SetExporterFactory(ExporterFactory factory) {
    ExporterFactory previous = std::move(Factory());
    Factory() = std::move(factory);
    return previous;
}

std::unique_ptr<MovieExporterPort> MakeExporter() {
    return Factory() ? Factory()() : std::make_unique<KitExporter>();
}

}  // namespace movie
