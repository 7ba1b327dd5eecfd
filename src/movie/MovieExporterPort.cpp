#include "movie/MovieExporterPort.h"

namespace movie {
namespace {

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
    return Factory() ? Factory()() : nullptr;
}

}  // namespace movie
