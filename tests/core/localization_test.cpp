/*
 * Checks the text table, the language code worked out from the system's locale, and the lookup of
 * text files by that code. The two are independent: the code picks the file name, while the table
 * is Russian for every locale tried here.
 */
#include "core/localization/localization.h"

#include <gtest/gtest.h>

#include "engine/content/fixture.h"
#include "engine/content/resources.h"

namespace talvorek {

TEST(Localization, OneHolderWithTheRussianTable) {
  auto& holder = LocalizationManager::Instance();
  EXPECT_EQ(&holder, &LocalizationManager::Instance());
  EXPECT_NE(dynamic_cast<const RuLocalization*>(&holder.LocalizationCollection()), nullptr);
  EXPECT_EQ(holder.LocalizeResourceName("Help/About"), "Help/About" + holder.LanguageCode());
}

TEST(Localization, LanguageCodeFollowsTheSystemButTheTableStaysRussian) {
  struct Case {
    // Letter case and a region suffix do not matter for Russian; the other locales here, the empty
    // one included, give En.
    const char* system;
    const char* code;
  } cases[] = {{"ru", "Ru"}, {"ru_RU.UTF-8", "Ru"}, {"RU", "Ru"}, {"en_US", "En"}, {"de", "En"}, {"", "En"}};
  for (const auto& c : cases) {
    LocalizationManager holder(c.system);
    EXPECT_EQ(holder.LanguageCode(), c.code) << c.system;
    EXPECT_EQ(holder.LocalizationCollection().String1(), "Выйти из боя");
  }
}

TEST(Localization, TextsAreExact) {
  const RuLocalization table;
  EXPECT_EQ(table.String12(), "Патрон ");
  EXPECT_EQ(table.String145(), " снайперский 7Н1");
  // An empty text is a valid entry, so emptiness alone does not mean a wrong number.
  EXPECT_EQ(table.String33(), "");
  EXPECT_EQ(table.String36(), "");
  // Latin letters inside Russian words belong to the texts.
  EXPECT_EQ(table.String14(), "Падение, c\u043c(клик)");
  // Compares a single byte: a Cyrillic letter takes two in UTF-8, so only the Latin M can match.
  EXPECT_EQ(table.String59().substr(0, 1), "M");
  EXPECT_EQ(table.String72(), "Бонус \"Выстрел в голову\"");
  EXPECT_EQ(table.String233(), "Рисовать тени  (увеличивает производительность)");
  EXPECT_EQ(table.String236(), "ORSIS T-5000 .308W");
  // Numbers just outside the table, below 1 and above 236, give an empty text.
  EXPECT_EQ(table.Text(0), "");
  EXPECT_EQ(table.Text(237), "");
  for (int n : {22, 173, 174, 175, 176}) EXPECT_FALSE(table.Text(n).empty()) << n;
}

TEST(Localization, TextResourcesAreLookedUpInTheDevicesLanguage) {
  ostov::testing::ContentFolder folder;
  folder.Write("Help/AboutRu.txt", "Об игре");
  ostov::Resources::Shared().SetRoot(folder.Root());
  const LocalizationManager russian("ru");
  EXPECT_EQ(russian.LoadResource("Help/About"), "Об игре");
  // With no En file the result is empty; there is no fallback to the Russian one.
  EXPECT_EQ(LocalizationManager("en").LoadResource("Help/About"), std::nullopt);
  ostov::Resources::Shared().SetRoot({});
}

}  // namespace talvorek
