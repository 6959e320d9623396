#include <gtest/gtest.h>

#include "rules.h"
#include "shell/save/container.h"
#include "shell/save/save_data.h"
#include "shell/save/scramble.h"

namespace {

shell::SharedBytes Bytes(const std::string& text) {
    return std::make_shared<const shell::Bytes>(text.begin(), text.end());
}

// The restart check reads the container a game left behind: whole, it passes; cut short or
// missing after a quit that held progress, the rule is broken.
TEST(MonkeyRules, ASavedFolderMustReadWhole) {
    const shell::SaveTable permanent{{"campaign.xml", Bytes("<saves/>")}};
    const shell::Bytes whole = shell::container::Write(permanent, {}, shell::kContainerScrambleValue);
    monkey::Rules rules;
    EXPECT_EQ(rules.Ended({{shell::SaveData::kFileName, whole}}, false), std::nullopt);
    EXPECT_EQ(rules.Ended({}, false), std::nullopt) << "a game that never saved";

    const shell::Bytes cut(whole.begin(), whole.begin() + 20);
    EXPECT_EQ(rules.Ended({{shell::SaveData::kFileName, cut}}, false), "whatever is saved loads again");
}

}  // namespace
