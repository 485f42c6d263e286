/*
 * Checks how the language is chosen, how the text table is loaded from XML, CSV or a plain key
 * file, and how labels take their text from it. The first tests use the game's own table. The
 * later ones relaunch the game on files written to an extra asset folder, or feed the byte reader
 * and its list type directly.
 */
#include <fstream>

#include "engine/graphics/label.h"
#include "frame/localization/byte_reader.h"
#include "frame/localization/custom_localization.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace CustomLocalization;
using testing::ElementsAre;
using testing::Pair;
using LocalizationTest = GameTest;

TEST_F(LocalizationTest, LabelsSpeakTheDevicesLanguageOrStayAsWritten) {
    Device::SetLanguage("vi");
    Build(R"(
play: {Label: {text: PLAY}, UICustomLocalize: {key: PLAY}}
odd: {Label: {text: As written}, UICustomLocalize: {key: nowhere}}
language: {Languagemanager: {}}
)");
    driver.Step();
    EXPECT_EQ(Named<Label>("play")->text, "CHƠI");
    EXPECT_EQ(Named<Label>("odd")->text, "As written");

    SetLanguage("Portuguese");
    // Changing the language leaves the label to be translated the next time it is enabled, which
    // this switching off and on brings about.
    for (const bool active : {false, true}) Named("play")->SetActive(active);
    EXPECT_EQ(Named<Label>("play")->text, "JOGAR");
    // The chosen language is stored and wins over the device's, which was set to Vietnamese.
    driver.Restart();
    EXPECT_EQ(language(), "Portuguese");
}

TEST_F(LocalizationTest, ALabelShownInTheMiddleOfAFrameIsNeverDrawnInEnglish) {
    Device::SetLanguage("vi");
    Build("language: {Languagemanager: {}}");
    driver.Step();
    Build("later: {active: false, Label: {text: SKIP}, UICustomLocalize: {key: SKIP}}");
    // No step follows, so the translation has to happen during the activation itself.
    Named("later")->SetActive(true);
    EXPECT_EQ(Named<Label>("later")->text, "BỎ QUA");
}

TEST_F(LocalizationTest, TheGamesTableIsWhole) {
    EXPECT_THAT(knownLanguages(), ElementsAre("English", "VietNamese", "Portuguese"));
    EXPECT_EQ(Get("PLAY"), "PLAY");
    for (const auto& [key, texts] : dictionary()) {
        EXPECT_THAT(texts, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Ne("")))) << key;
        if (key != "KEY") {  // the row that heads the columns
            EXPECT_EQ(texts.front(), key) << "a key is its English text";
        }
    }
    EXPECT_THAT(log.lines, testing::IsEmpty()) << "a row was skipped";
}

TEST_F(LocalizationTest, ALanguageThatTheTableLacksEmptiesIt) {
    // An unknown language is not replaced by English: lookups give empty text and the keys count
    // as missing.
    SetLanguage("Klingon");
    EXPECT_EQ(Get("PLAY"), "");
    EXPECT_FALSE(Exists("PLAY"));
}

TEST_F(LocalizationTest, LoadsATableFromCsv) {
    EXPECT_FALSE(LoadCSV("alone"));
    SetLanguage("English");
    // The header picks the column, here the third. The row without that column is skipped, and the
    // repeated "hi" is logged while its first text stays.
    EXPECT_TRUE(LoadCSV("id,French,English\nhi,Salut,Hi {0}\nshort\nhi,Allo,Hello"));
    EXPECT_EQ(Format("hi", 7), "Hi 7");
    EXPECT_FALSE(Exists("short"));
    EXPECT_THAT(log.lines,
                ElementsAre(testing::StartsWith("Unable to add 'hi' to the Localization dictionary.\n")));
}

// A base class listed before GameTest, because bases are built in order and the folder must exist
// when its path goes to GameTest. A member of LanguageFileTest would be built too late.
struct OwnTexts {
    TempFolder folder;
};

struct LanguageFileTest : OwnTexts, GameTest {
    LanguageFileTest() : GameTest({.extraAssets = folder.Path()}) {}

    void RelaunchWith(const std::string& name, std::string_view text) {
        std::filesystem::create_directories(folder.Path() / "text");
        std::ofstream(folder.Path() / "text" / name) << text;
        driver.Restart();
    }
};

TEST_F(LanguageFileTest, CellsKeepTheirColumnsAndTheirMarkup) {
    RelaunchWith("Language.xml", R"(<?xml version="1.0"?>
<t>
  <!-- skipped -->
  <r key="KEY"><c>Dutch</c><c>French</c><c>English</c></r>
  <r key="gap"> <c>een</c> <!-- none --> <c><b>a</b> <i>&amp;</i>\nb</c> </r>
  <r key="gap"><c>again</c></r>
  <r key="tap"><c/><c/><c>Click</c></r>
  <r key="tap Mobile"><c/><c/><c>Tap</c></r>
  <r key="short"><c>kort</c></r>
</t>)");
    EXPECT_EQ(Get("gap"), "<b>a</b> <i>&amp;</i>\nb");
    EXPECT_EQ(Get("tap"), "Tap");
    EXPECT_EQ(Get("short"), "");
    EXPECT_THAT(log.lines, ElementsAre(R"(Node: <r key="gap"><c>again</c></r>)"));
}

TEST_F(LanguageFileTest, WithoutASoundTableTheLanguagesOwnFileIsRead) {
    RelaunchWith("English.txt", "hi = from the file");
    const std::string header = R"(<t><r key="KEY"><c>English</c></r>)";
    const std::string row = R"(<r key="hi"><c>from the table</c></r>)";
    const std::string declaration = R"(<?xml version="1.0"?>)";
    // In turn the table lacks its XML declaration, has no rows besides the header, and is cut off
    // before its closing tag. Each of these must fall back to English.txt.
    for (const std::string& xml :
         {header + row + "</t>", declaration + header + "</t>", declaration + header + row}) {
        RelaunchWith("Language.xml", xml);
        EXPECT_EQ(Get("hi"), "from the file") << xml;
    }
}

TEST(ByteReaderTest, ReadsKeysAndValues) {
    // The commented line is skipped although it holds an equals sign, the later "a" replaces the
    // earlier, and lines without a value or a sign are dropped. Only the first equals sign splits,
    // so "sum" keeps "1=1".
    ByteReader reader("// a = comment\r\n\r\n\ta = old\na = one\\ntwo \nempty=\nplain\nsum = 1=1");
    EXPECT_THAT(reader.ReadDictionary(), ElementsAre(Pair("a", "one\ntwo"), Pair("sum", "1=1")));
}

TEST(ByteReaderTest, ReadsCsvRecords) {
    // A comma at the end of a line adds no cell, and the blank line gives no record. Doubled
    // quotes become one, a quoted line break is kept as a single newline, and an unclosed quote
    // ends with the input.
    ByteReader reader("a,,c,\n\n\"x, \"\"y\"\"\",\"\",z\r\n\"two\r\nlines\",b\\nc\n\"open");
    const std::vector<std::string> records[] = {
        {"a", "", "c"}, {"x, \"y\"", "", "z"}, {"two\nlines", "b\nc"}, {"open"}};
    for (const auto& expected : records) {
        const BetterList<std::string>* record = reader.ReadCSV();
        ASSERT_TRUE(record);
        EXPECT_EQ(std::vector(record->begin(), record->end()), expected);
    }
    EXPECT_FALSE(reader.ReadCSV());
}

TEST(BetterListTest, EditsInPlace) {
    BetterList<int> list;
    for (const int item : {3, 1, 2, 1}) list.Add(item);
    list.Insert(1, 7);
    // An index outside the list appends, so the items are now 3, 7, 1, 2, 1, 9. Remove then takes
    // only the first 1.
    list.Insert(-1, 9);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_FALSE(list.Remove(4));
    EXPECT_EQ(list.Pop(), 9);
    EXPECT_THAT(list.ToArray(), ElementsAre(3, 7, 2, 1));
    // The comparison returns a difference, negative when the first item comes first, so minus
    // sorts upwards.
    list.Sort(std::minus());
    EXPECT_THAT(list.ToArray(), ElementsAre(1, 2, 3, 7));
}

}  // namespace
}  // namespace ember
