// Writes the seed corpus of one fuzz target into a directory: fuzz_seeds subnet|subnetslider DIR.

#include <cstdio>
#include <fstream>
#include <string>

#include "Seeds.h"

int main(int argc, char** argv) {
    const std::string program = argc == 3 ? argv[1] : "";
    if (program != "subnet" && program != "subnetslider") {
        std::fprintf(stderr, "usage: %s subnet|subnetslider DIR\n", argv[0]);
        return 2;
    }
    const auto seeds = program == "subnet" ? fuzz::SubnetSeeds() : fuzz::SliderSeeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // The directory has to exist already, since opening a stream creates a file but no folder;
        // a failed open shows up only at the check after the write. Binary mode keeps a seed's
        // 0x0A bytes from becoming two bytes on Windows.
        std::ofstream file(std::string(argv[2]) + "/example-" + std::to_string(i), std::ios::binary);
        file.write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<std::streamsize>(seeds[i].size()));
        if (!file) {
            std::perror(argv[2]);
            return 1;
        }
    }
    return 0;
}
