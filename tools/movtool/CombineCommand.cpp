/*
 * Joins movies, or parts of them, into one and saves it as a reference or a self-contained movie.
 * The arguments are parsed into sources first, and each source is then opened and checked by
 * itself before all are compared with each other and with the destination. Only when nothing was
 * refused are the segments joined and saved. The result is 2 for wrong arguments and 1 for a
 * refusal or a failed save.
 */
#include "CombineCommand.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProgramOpening.h"
#include "combine/Destination.h"
#include "combine/Segments.h"
#include "combine/SourceChecks.h"
#include "combine/StepCount.h"
#include "platform/mov/MovieFile.h"

namespace {

struct Source {
    std::string file;
    std::optional<combine::InOut> points;  // none: the whole movie
};

// strtod stops at the first character it cannot use, so anything left at `end` means the text is
// not just a number. Empty text leaves nothing there and needs its own test. Infinity and NaN are
// refused too.
std::optional<double> seconds(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "FILE" or "FILE@IN,OUT"; a file name may hold '@' itself, so only a last part of two numbers
// counts as the points.
std::optional<Source> source(const std::string& arg) {
    const size_t at = arg.rfind('@');
    const size_t comma = arg.find(',', at == std::string::npos ? 0 : at);
    if (at == std::string::npos || comma == std::string::npos)
        return Source{arg, std::nullopt};
    const std::optional<double> in = seconds(arg.substr(at + 1, comma - at - 1));
    const std::optional<double> out = seconds(arg.substr(comma + 1));
    if (!in || !out)
        return Source{arg, std::nullopt};
    // An empty result means wrong points, whereas a Source without points means the whole movie.
    // Equal points pass here.
    if (*in > *out)
        return std::nullopt;
    return Source{arg.substr(0, at), combine::InOut{*in, *out}};
}

int refuse(const QString& message) {
    std::cerr << message.toStdString() << "\n";
    return 1;
}

}  // namespace

int combineCommand(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const std::string mode = argv[argc - 1];
    if (mode != "--reference" && mode != "--self-contained")
        return 2;
    // argv[2] is the output, the last argument the mode, and everything between them a source.
    // With argc 4 there is no source, and the count check below gets 0.
    const std::string out = argv[2];
    std::vector<Source> sources;
    for (int i = 3; i < argc - 1; ++i) {
        const std::optional<Source> parsed = source(argv[i]);
        if (!parsed) {
            std::cerr << "movtool: the IN point lies after the OUT point in \"" << argv[i] << "\"\n";
            return 2;
        }
        sources.push_back(*parsed);
    }
    if (const combine::CountCheck count = combine::CheckMovieCount(QString::number(sources.size()));
        !count.count)
        return refuse(count.message);

    // Step 2: each movie opened and checked as the assistant does, then all compared.
    std::vector<std::unique_ptr<ProgramOpening>> openings;
    std::vector<std::unique_ptr<mov::Movie>> movies;
    QStringList names, characteristics;
    std::vector<std::filesystem::path> protectedFiles;
    for (const Source& s : sources) {
        if (!std::filesystem::exists(s.file))
            return refuse(combine::MissingFileText());
        openings.push_back(std::make_unique<ProgramOpening>());
        movies.push_back(std::make_unique<mov::Movie>());
        if (const mov::Status opened = openings.back()->open(s.file, *movies.back()); !opened)
            return refuse(combine::NotAMovieText());
        if (const std::optional<QString> refusal = combine::SourceRefusal(*movies.back()))
            return refuse(*refusal);
        names.push_back(QString::fromStdString(std::filesystem::path(s.file).filename().string()));
        characteristics.push_back(combine::CharacteristicsText(*movies.back()));
        // The destination is checked against each source and also against the files its movie
        // reads, since a movie's media can lie in other files.
        protectedFiles.push_back(s.file);
        for (const std::filesystem::path& read : combine::FilesRead(*movies.back()))
            protectedFiles.push_back(read);
    }
    // Needs the characteristics of all movies, so it can only run after the loop.
    if (const std::optional<QString> refusal = combine::MismatchRefusal(characteristics))
        return refuse(*refusal);
    if (const std::optional<QString> refusal = combine::DestinationRefusal(out, protectedFiles))
        return refuse(*refusal);

    // Step 5: the segments joined and the result saved.
    std::vector<combine::Segment> segments;
    // A source without points contributes everything from 0 to its own duration.
    for (size_t i = 0; i < sources.size(); ++i)
        segments.push_back({movies[i].get(), sources[i].points.value_or(
                                                 combine::InOut{0, combine::DurationSeconds(*movies[i])})});
    mov::Movie joined;
    if (const std::optional<QString> failure = combine::CombineSegments(segments, names, joined))
        return refuse(*failure);
    const mov::Status saved = mode == "--reference" ? mov::saveReferenceMovie(joined, out)
                                                    : mov::saveSelfContainedMovie(joined, out);
    // Returns before keep() is reached, so the working copies are kept only for a reference movie
    // that was really saved.
    if (!saved) {
        std::cerr << "movtool: " << saved.message << " (" << saved.code << ")\n";
        return 1;
    }
    // The reference movie just saved points into the working copies.
    if (mode == "--reference")
        for (const std::unique_ptr<ProgramOpening>& opening : openings)
            opening->keep();
    return 0;
}
