/*
 * Pins down how a settings text overrides built-in values and how a list setting is split.
 */
#include "scenes/kit/settings.h"

#include <gtest/gtest.h>

namespace scenes {
namespace {

TEST(SettingsTest, AFieldTakesItsSettingOnlyWhenTheFileNamesIt) {
    // The contact line carries extra spaces and a carriage return, so it also shows that both are
    // trimmed from the value.
    const std::string settings =
        "# engineGameId: commented out\n"
        "contactAddress:  mail@example.org \r\n"
        "applicationId:\n";
    std::string contact = "built-in", game = "built-in", application = "built-in";
    ApplySetting(settings, "contactAddress", contact);
    ApplySetting(settings, "engineGameId", game);
    ApplySetting(settings, "applicationId", application);
    EXPECT_EQ(contact, "mail@example.org");
    EXPECT_EQ(game, "built-in") << "a comment is no setting";
    EXPECT_EQ(application, "built-in") << "an empty setting keeps the built-in value";
}

TEST(SettingsTest, AListSettingSplitsAtCommasAndTrimsEachItem) {
    EXPECT_EQ(SplitSetting("A1, B2 ,C3"), (std::vector<std::string>{"A1", "B2", "C3"}));
    // An empty setting gives no items at all, whereas an empty place between two commas stays as
    // an empty item.
    EXPECT_EQ(SplitSetting(""), std::vector<std::string>{});
    EXPECT_EQ(SplitSetting("A1,,B2"), (std::vector<std::string>{"A1", "", "B2"}));
}

}  // namespace
}  // namespace scenes
