// Prints what a saved container holds, for the real-window tests that check what the game stored:
//   save_entry FILE          the names of the permanent entries, one a line
//   save_entry FILE NAME     that entry's bytes; exit 1 when there is none
// The container is read as the game reads it; exit 2 on bad usage or an unreadable file.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/save/container.h"
#include "shell/save/scramble.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: save_entry FILE [NAME]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const shell::Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "save_entry: cannot read %s\n", argv[1]);
        return 2;
    }
    const shell::container::ReadResult read = shell::container::Read(file, shell::kContainerScrambleValue);
    if (!read.complete) {
        std::fprintf(stderr, "save_entry: %s: %s\n", argv[1], read.fault.c_str());
        return 2;
    }
    if (argc == 2) {
        for (const auto& [name, bytes] : read.permanent) {
            std::printf("%s\n", name.c_str());
        }
        return 0;
    }
    const auto found = read.permanent.find(argv[2]);
    if (found == read.permanent.end() || !found->second) {
        return 1;
    }
    std::fwrite(found->second->data(), 1, found->second->size(), stdout);
    return 0;
}
