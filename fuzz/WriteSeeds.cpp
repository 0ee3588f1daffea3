// Writes the seed corpus of one fuzz target into a directory: PROGRAM_fuzz_seeds DIR. Built once
// for each program, whose seeds FUZZ_SEEDS names.

#include <cstdio>
#include <fstream>
#include <string>

#include "Seeds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const auto seeds = fuzz::FUZZ_SEEDS();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream file(std::string(argv[1]) + "/example-" + std::to_string(i), std::ios::binary);
        file.write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<std::streamsize>(seeds[i].size()));
        if (!file) {
            std::perror(argv[1]);
            return 1;
        }
    }
    return 0;
}
