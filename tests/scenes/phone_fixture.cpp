#include "phone_fixture.h"

#include <cstdlib>

namespace scenes::test {

void Phone::Picture(const std::string& name) {
    if (const char* folder = std::getenv("KEL_PICTURES")) {
        Save(std::string(folder) + "/" + name + ".png");
    }
}

}  // namespace scenes::test
