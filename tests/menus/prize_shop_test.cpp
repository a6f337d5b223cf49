/*
 * Checks the prize shop from its catalogue to a purchase. The catalogue case calls static lookups
 * only, while the others build a shop over preferences held in memory, find cards by item name and
 * read their buttons and texts. Balance and owned items live in those preferences, so a test
 * writes them before Shop() runs the frames that make the cards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/progress_records.h"
#include "core/window_fixture.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "menus/gold_purschase.h"
#include "menus/register.h"

namespace talvorek {

namespace {

class PrizeShopTest : public testing::WindowTest {
 protected:
  PrizeShopTest() {
    static const bool registered = [] {
      menus::Register(ostov::TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
    // Each test starts with an empty store, so a purchase in one cannot show up as owned in the
    // next. The destructor takes the store out again.
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
  }
  ~PrizeShopTest() override { ostov::Preferences::Install(nullptr); }

  // The balance, the card prefab and the content row are all set before the first Frame, since the
  // cards are filled from them.
  GoldPurschase& Shop(int balance) {
    ostov::Preferences::Shared().SetInt("TournamentExp", balance);
    auto& panel = engine.GetWorld().CreateObject("Panel");
    panel.AddComponent<ostov::UiRect>();
    auto& object = engine.GetWorld().CreateObject("Shop", &panel);
    object.AddComponent<ostov::UiRect>();
    auto& row = engine.GetWorld().CreateObject("Content", &object);
    row.AddComponent<ostov::UiRect>();
    auto& shop = object.AddComponent<GoldPurschase>();
    shop.Prefab = "Menu/ShopCard";
    shop.Content = ostov::Handle<ostov::Object>(&row);
    Frame();
    Frame();
    return shop;
  }

  // Throws when no card matches, so a mistyped item name ends the test with that name in the
  // message. Each card must carry a Device, as it is read without a null check.
  static Device& Card(GoldPurschase& shop, const std::string& item) {
    for (const auto& card : shop.Cards())
      if (auto* device = card.Get()->GetComponent<Device>(); device->DeviceName == item) return *device;
    throw std::runtime_error("no card for " + item);
  }
  static bool Buyable(Device& card) { return card.BuyBn.Get()->ActiveSelf(); }
};

}  // namespace

TEST(PrizeShopCatalogue, SeventeenItemsWithTheirTitlesAndPrices) {
  const auto items = GoldPurschaseNames::All();
  ASSERT_EQ(items.size(), 17U);
  // The х in this name is a Cyrillic letter, while dedal5x20DHF has a Latin x. Names are matched
  // exactly, so a retyped one counts as unknown.
  EXPECT_EQ(items.front(), "orsis6.5х47Lapua");
  EXPECT_EQ(items[3], "twist_308_15");
  // Twists sort as numbers; as text, 10 would come before 7.
  EXPECT_EQ(items[7], "twist_6.5_7") << "barrels by twist, 7 before 10";
  EXPECT_EQ(items.back(), "twist_6.5_12");

  const auto barrel = GoldPurschase::GetHeader("twist_6.5_7.5");
  EXPECT_EQ(barrel.Header, "Ствол для винтовки ОРСИС T-5000 калибра 6.5х47 Lapua с твистом 7.5\"");
  EXPECT_EQ(barrel.Price, 250);
  EXPECT_EQ(GoldPurschase::GetHeader("twist_308_16").Header.find(".308 Win") != std::string::npos, true);
  EXPECT_EQ(GoldPurschase::GetHeader("twist_300_15").Header.find(".300 Win Mag") != std::string::npos, true);
  EXPECT_EQ(GoldPurschase::GetHeader("orsis6.5х47Lapua").Price, 2500);
  EXPECT_EQ(GoldPurschase::GetHeader("dedal5x20DHF").Price, 2000);
  EXPECT_EQ(GoldPurschase::GetHeader("unknown").Price, 0);
}

TEST_F(PrizeShopTest, CardsOfferWhatTheBalanceCovers) {
  ostov::Preferences::Shared().SetInt("devicetwist_308_15", 1);
  // 2400 covers the scope at 2000 but not the rifle at 2500.
  auto& shop = Shop(2400);
  ASSERT_EQ(shop.Cards().size(), 17U);
  EXPECT_FALSE(Buyable(Card(shop, "orsis6.5х47Lapua")));
  EXPECT_TRUE(Buyable(Card(shop, "dedal5x20DHF")));
  auto& owned = Card(shop, "twist_308_15");
  EXPECT_FALSE(Buyable(owned));
  EXPECT_EQ(owned.StatusText.Get()->Text(), "Куплено");
  EXPECT_EQ(owned.GetObject().GetComponent<ostov::UiImage>()->Color, (ostov::Color{0, 1, 0, 1}));
}

TEST_F(PrizeShopTest, APurchaseRefreshesEveryCardAndNeverPaysTwice) {
  auto& shop = Shop(2400);
  auto& first = Card(shop, "dedal5x20DHF");
  auto& second = Card(shop, "dedal5x20DH");
  // No Frame follows, so Buy() itself must refresh the other cards. It leaves 2400 - 2000 = 400.
  ASSERT_TRUE(first.Buy());
  EXPECT_EQ(GoldPrefs().Load(), 400);
  EXPECT_TRUE(GoldDevicePrefs().Load("dedal5x20DHF"));
  EXPECT_FALSE(Buyable(first));
  EXPECT_FALSE(Buyable(second)) << "the other scope is out of reach now and says so";
  EXPECT_EQ(second.StatusText.Get()->Text(), "Не хватает призовых");
  EXPECT_TRUE(Buyable(Card(shop, "twist_6.5_9"))) << "a barrel is still affordable";

  EXPECT_FALSE(second.Buy());
  EXPECT_FALSE(first.Buy()) << "an owned item is not paid for again";
  EXPECT_EQ(GoldPrefs().Load(), 400);
  EXPECT_FALSE(GoldDevicePrefs().Load("dedal5x20DH"));
}

}  // namespace talvorek
