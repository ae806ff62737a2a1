/*
 * Guards the translated texts and the helpers that fill and cut them. Each language is loaded
 * through the user data, which replaces the document in the data manager, and is then held against
 * the English one, the font glyphs and the keys that the game's records name. The later tests
 * cover the choice of language at a start and the fallback for missing keys. The text and number
 * helpers need no running game, so their tests have no fixture.
 */
#include "bosses/ChaperSetting.h"
#include "engine/canvas/Fonts.h"
#include "framework/DataManager.h"
#include "framework/NumberUtil.h"
#include "framework/TextUtil.h"
#include "hero/BonusSetting.h"
#include "hero/RoleSetting.h"
#include "services/UserDataController.h"
#include "support/GameTest.h"

#include <regex>

namespace {

using common::DataManager;
using common::TextUtil;
using LanguageTest = GameTest;

std::vector<std::string> placeholdersOf(const std::string& text)
{
    // One to four letters between the marks, so /%name/ counts and /%names/ does not. The pattern
    // is static because compiling it for every text would be slow.
    static const std::regex placeholder{"/%[a-zA-Z]{1,4}/"};
    return {std::sregex_token_iterator{text.begin(), text.end(), placeholder}, {}};
}

TEST_F(LanguageTest, EveryDocumentHasTheSameKeysAndPlaceholdersAndAGlyphForEveryCharacter)
{
    const auto english = DataManager::getData("Data/DocEn");
    for (int language = 1; language <= 5; ++language) {
        SCOPED_TRACE(DataManager::documentOf(language));
        userData().setLanguage(language);
        const auto& texts = DataManager::instance().doc;
        for (const auto& [key, text] : english)
            EXPECT_TRUE(texts.contains(key)) << key << " is missing";
        for (const auto& [key, text] : texts) {
            // Has to stop the test, because the lookup on the next line would throw for a key that
            // English lacks.
            ASSERT_TRUE(english.contains(key)) << key << " is not in English";
            // The lists keep the order of the text, so a translation that swaps two different
            // placeholders fails as well. Values are filled in by position, and a swap would
            // exchange them.
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(english.at(key))) << key;
            for (const char32_t character : decodeUtf8(text))
                EXPECT_TRUE(fonts().hasGlyph(character)) << key << " U+" << std::hex << unsigned(character);
        }
    }
}

TEST_F(LanguageTest, TheRecordsNameOnlyKeysThatExist)
{
    const auto exists = [](const std::string& key) { EXPECT_TRUE(DataManager::instance().doc.contains(key)) << key; };
    for (const RoleData& role : global().roleSetting->roleList)
        std::ranges::for_each(std::array{role.roleName, role.intro}, exists);
    // A bonus without levels is left out, so its texts need not exist.
    for (const BonusData& bonus : global().bonusSetting->bonusList)
        if (bonus.topLevel() > 0)
            std::ranges::for_each(std::array{bonus.bonusName, bonus.intro, bonus.nextIntro}, exists);
    std::ranges::for_each(global().chaper->roleList, exists, &ChaperData::bossName);
    std::ranges::for_each(global().chaper->holidayList, exists, &ChaperData::bossName);
}

TEST_F(LanguageTest, TheSystemPicksTheLanguageUntilThePlayerDoes)
{
    const std::tuple<SystemLanguage, int, CjkFace, const char*> cases[] = {
        {SystemLanguage::English, 1, CjkFace::Simplified, "Loading"},
        {SystemLanguage::Chinese, 2, CjkFace::Simplified, "加载中"},
        {SystemLanguage::ChineseSimplified, 2, CjkFace::Simplified, "加载中"},
        {SystemLanguage::ChineseTraditional, 3, CjkFace::Traditional, "載入中"},
        {SystemLanguage::Japanese, 4, CjkFace::Japanese, "ロード中"},
        {SystemLanguage::Korean, 5, CjkFace::Korean, "불러오는 중"}};
    for (const auto& [system, code, face, loading] : cases) {
        // A stored choice would win over the system's language, so every case starts without
        // preferences.
        prefs().deleteAll();
        config.systemLanguage = system;
        restart();
        EXPECT_EQ(userData().language(), code);
        EXPECT_EQ(fonts().preferredCjk, face);
        EXPECT_EQ(getDoc("loading"), loading);
    }
    // The system is still set to Korean, code 5, from the last case, so a 4 after the restart can
    // only be the stored choice.
    userData().setLanguage(4);
    restart();
    EXPECT_EQ(userData().language(), 4);
}

TEST_F(LanguageTest, AMissingKeyGivesEnglishOrElseItself)
{
    userData().setLanguage(4);
    // Only the Japanese entry is erased, so the English text answers for it. The second key exists
    // in neither and comes back unchanged; both lookups report an error.
    DataManager::instance().doc.erase("loading");
    EXPECT_EQ(getDoc("loading"), "Loading");
    EXPECT_EQ(getDoc("nonsense"), "nonsense");
    EXPECT_EQ(takeErrors().size(), 2);
}

TEST(TextUtilTest, FillsPlaceholders)
{
    EXPECT_EQ(TextUtil::toRichText("/%n/ and /%name/, not /%names/", "100"), "100 and 100, not /%names/");
    // The value goes in literally: $& is not expanded as a regex replacement would do, and the
    // placeholder it brings is not filled in turn.
    EXPECT_EQ(TextUtil::toRichText("a/%n/b", "$& /%n/"), "a$& /%n/b");
    // With a list, each placeholder takes the next value. Those without a value stay visible and
    // surplus values are ignored.
    EXPECT_EQ(TextUtil::toRichText("x/%a/y/%b/z", {"1"}), "x1y/%b/z");
    EXPECT_EQ(TextUtil::toRichText("x/%a/y/%b/z", {"1", "2"}), "x1y2z");
    EXPECT_EQ(TextUtil::toRichText("x/%a/y/%b/z", {"1", "2", "3"}), "x1y2z");
}

TEST(TextUtilTest, FindsColourTagsAndCutsPaths)
{
    const std::string line = "a <color=#FF0000>red</color> and <color = blue>two\nlines</color>";
    const auto tags = TextUtil::analyseColorText(line);
    ASSERT_EQ(tags.size(), 2);
    // Index and length span the whole element with both its tags, so a caller can replace it in
    // one piece.
    EXPECT_EQ(line.substr(tags[0].index, tags[0].length), "<color=#FF0000>red</color>");
    EXPECT_EQ(tags[0].color + " " + tags[1].color + " " + tags[1].text, "#FF0000 blue two\nlines");

    // The extension starts at the first dot of the last part, so both .tar and .gz go.
    EXPECT_EQ(TextUtil::cut("a/b/c.tar.gz", "/", false, false), "c");
    EXPECT_EQ(TextUtil::cut("a/b/c.png", "/", true, true), "/c.png");
}

TEST(NumberUtilTest, WritesAClock)
{
    // Fractions are dropped. The leading group takes all that is left and does not wrap: 3725 s in
    // two groups is 62 minutes and 5 seconds, and a full day shows 24 hours.
    const std::tuple<float, int, const char*> cases[] = {
        {3725.9f, 3, "01:02:05"}, {65, 2, "01:05"}, {5, 1, "05"}, {86400, 3, "24:00:00"}, {3725, 2, "62:05"}};
    for (const auto& [time, groups, clock] : cases)
        EXPECT_EQ(common::NumberUtil::numberToTime(time, groups), clock);
}

} // namespace
