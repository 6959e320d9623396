#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/level/level_document.h"

namespace level_author {

inline constexpr int kChapters = 5;
inline constexpr int kLevelsPerChapter = 20;

/// The range of stored solution lengths a chapter allows.
struct ChapterRange {
    int minMoves;
    int maxMoves;
};
ChapterRange RangeOf(int chapter);

/// The pieces a chapter brings in: every one of its levels uses at least one of them (none for
/// chapter 1).
std::vector<puzzle::TileType> ChapterKinds(int chapter);
bool UsesChapter(const puzzle::LevelDocument& level, int chapter);

struct CampaignReport {
    bool ok = true;
    std::string text;
};

/// Replays every stored solution of `<dir>/<chapter>/<level>.xml` on the real board and checks
/// the campaign's rules: lengths, the climb, what each chapter brings in and where, the colours.
/// Rules over a whole chapter (or the whole campaign) are judged once it is complete.
CampaignReport CheckCampaign(const std::filesystem::path& dir);

}  // namespace level_author
