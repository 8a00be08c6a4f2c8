// bundle-pack SOURCE_FOLDER OUTPUT_FILE: packs one bundle source folder into a bundle archive.
#include "engine/assets/BundleWriter.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bundle-pack SOURCE_FOLDER OUTPUT_FILE\n");
        return 2;
    }
    try {
        engine::BundleWriter::FromFolder(argv[1]).WriteTo(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bundle-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
