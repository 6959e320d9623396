// Prints one document of a data folder's save container, so that the real-window tests can check
// what the game stored. Usage: saved-document DATA_DIR NAME (exit 1 when it is not there).

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/save/container.h"
#include "shell/save/save_data.h"
#include "shell/save/scramble.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: saved-document DATA_DIR NAME\n");
        return 2;
    }
    std::ifstream in(std::string(argv[1]) + "/" + shell::SaveData::kFileName, std::ios::binary);
    const shell::Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto read = shell::container::Read(file, shell::kContainerScrambleValue);
    const auto found = read.permanent.find(argv[2]);
    if (found == read.permanent.end() || !found->second) {
        std::fprintf(stderr, "saved-document: no %s in %s\n", argv[2], argv[1]);
        return 1;
    }
    const shell::Bytes& bytes = *found->second;
    // A document ends at its first zero byte, as the save store reads it.
    std::string text(bytes.begin(), bytes.end());
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    std::printf("%s\n", text.c_str());
    return 0;
}
