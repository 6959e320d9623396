#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One installed face as fontconfig describes it.
struct SystemFace {
    std::string file;
    int index = 0;  ///< the face inside a collection file
    std::vector<std::string> families;
    std::vector<std::string> styles;
    std::vector<std::string> fullNames;
    int weight = 80;  ///< fontconfig's scale: 80 regular, 200 bold
    int slant = 0;    ///< 0 upright
};

/// Every scalable face fontconfig knows, in its order.
std::vector<SystemFace> ListSystemFaces();

/// The face a name stands for: the face whose full name it is, else the most regular face of the
/// family of that name. Names compare without regard to ASCII case.
std::optional<SystemFace> FindSystemFace(const std::vector<SystemFace>& faces, std::string_view name);

/// The face of `family` whose style is `style` ("Bold"); with an empty style, the most regular one.
std::optional<SystemFace> FindSystemFace(const std::vector<SystemFace>& faces, std::string_view family,
                                         std::string_view style);

/// The face fontconfig would use for the generic sans-serif family, when it has one.
std::optional<SystemFace> DefaultSystemFace();

}  // namespace platform
