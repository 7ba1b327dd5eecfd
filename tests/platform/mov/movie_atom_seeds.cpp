// Writes the movie atom of every generated movie into a folder, as seeds for the fuzzer.
#include <fstream>
#include <iostream>

#include "FileTools.h"
#include "MovieAtomFixtures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: movie_atom_seeds OUTDIR (the movies are taken from $KORVEL_FIXTURES)\n";
        return 2;
    }
    for (const std::string& name : movtest::fixtureMovies()) {
        const mov::Bytes atom = movtest::movieAtomOf(movtest::readWholeFile(movtest::fixture(name)));
        std::ofstream out(std::string(argv[1]) + "/" + name + ".moov", std::ios::binary);
        out.write(reinterpret_cast<const char*>(atom.data()), std::streamsize(atom.size()));
        if (!out)
            return 1;
    }
    return 0;
}
