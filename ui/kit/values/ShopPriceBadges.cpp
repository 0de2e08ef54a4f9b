/*
 * Builds the coin pill, the advertisement plate and the owned counter under one root, then
 * switches between them by count and price type. Counts arrive from SetShopPrice or from the data
 * binding made in Awake, and both go through ShowCount. That updates the counter, remembers the
 * count and lets RefreshBadges choose the price plate, so the counter and the prices can't
 * disagree about what is owned.
 */
#include "ui/kit/values/ShopPriceBadges.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/values/CoinsPrice.h"
#include "ui/kit/values/Counter.h"

namespace Services::Offers {
namespace {

using engine::Vector2;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

constexpr char32_t kCoin = U'\U0001FA99';
constexpr char32_t kAdvert = U'\U0001F3AC';

}  // namespace

ShopPriceBadges* ShopPriceBadges::Create(const std::string& name, engine::Transform* parent, float size) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    // At the default size of 150 the root is 240 by 90.
    KitBuilders::Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size * 1.6f, size * 0.6f});
    auto* badges = root->GetGameObject()->AddComponent<ShopPriceBadges>();

    // The coin price: a gold pill with a coin and the amount.
    engine::Image* pill = engine::UiFactory::CreateImage("CoinsPrice", root->GetTransform(), Palette::Surface,
                                                         engine::UiSprites::RoundedRect(Metrics::ButtonRadius));
    pill->GetRectTransform()->Stretch();
    // Each image and label built here is taken out of raycasts, so a tap on the badges reaches
    // what lies beneath.
    pill->SetRaycastTarget(false);
    engine::Image* coin = KitBuilders::EmojiImage("Coin", pill->GetTransform(), kCoin, size * 0.42f);
    KitBuilders::Place(coin->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {size * 0.36f, 0},
                       {size * 0.42f, size * 0.42f});
    coin->SetRaycastTarget(false);
    engine::Text* amount = KitBuilders::Label("Amount", pill->GetTransform(), "0", Metrics::HeadingSize,
                                              Palette::CoinGoldDeep, engine::TextAnchor::MiddleLeft);
    // Stretched across the pill with a left inset. At size 150 the label starts at 93, clear of
    // the coin that ends at 85.5, and is 240 - 105 = 135 wide, which leaves 12 at the right.
    KitBuilders::Place(amount->GetRectTransform(), {0, 0}, {1, 1}, {0, 0.5f}, {size * 0.62f, 0},
                       {-size * 0.7f, 0});
    amount->SetRaycastTarget(false);
    auto* coinsPrice = pill->GetGameObject()->AddComponent<UI::Kit::Values::CoinsPrice>();
    coinsPrice->SetTextComponent(amount);
    badges->_coinsPrice = coinsPrice;
    // Kept next to the component so RefreshBadges can hide the whole pill, coin included.
    badges->_coinsPriceObject = pill->GetGameObject();

    // The advertisement price: a clapperboard on an accent plate.
    engine::Image* plate = engine::UiFactory::CreateImage(
        "AdsIcon", root->GetTransform(), Palette::Accent, engine::UiSprites::Circle(static_cast<int>(size * 0.6f)));
    KitBuilders::Place(plate->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                       {size * 0.6f, size * 0.6f});
    plate->SetRaycastTarget(false);
    KitBuilders::EmojiImage("Icon", plate->GetTransform(), kAdvert, size * 0.36f)->SetRaycastTarget(false);
    badges->_adsIcon = plate->GetGameObject();

    // The owned count: a small round badge at the top right.
    engine::Image* countPlate = engine::UiFactory::CreateImage(
        "Counter", root->GetTransform(), Palette::Danger, engine::UiSprites::Circle(static_cast<int>(size * 0.5f)));
    // Centred near the root's top right corner. At size 150 the plate is 75 wide with its centre
    // 30 in and 15 down, so it overhangs by 7.5 at the right and 22.5 at the top.
    KitBuilders::Place(countPlate->GetRectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-size * 0.2f, -size * 0.1f},
                       {size * 0.5f, size * 0.5f});
    countPlate->SetRaycastTarget(false);
    engine::Text* count =
        KitBuilders::Label("Count", countPlate->GetTransform(), "0", Metrics::CaptionSize, Palette::OnAccent);
    count->GetRectTransform()->Stretch();
    count->SetRaycastTarget(false);
    auto* counter = countPlate->GetGameObject()->AddComponent<UI::Kit::Values::Counter>();
    // Single items must be presented: RefreshBadges hides the price from a count of 1, and without
    // this flag an owner of one would see neither count nor price.
    counter->Setup(countPlate, count, true);
    badges->_counter = counter;

    // The plates are all built visible. With no getter yet the count reads 0, which hides the
    // counter and leaves one price plate.
    badges->ShowCount(badges->ReadCount());
    return badges;
}

// Say the binding last read 0, SetShopPrice then shows 2, and the count falls back to 0 before the
// next read. Compared with the last read nothing changed and the 2 would stay; compared with
// _currentCount it is replaced.
void ShopPriceBadges::Awake() {
    // Against the count on show, not the last one read: SetShopPrice shows a count the binding never read.
    BindData<int>([this] { return ReadCount(); }, [this](const int& count) { ShowCount(count); },
                  [this](const int&, const int& current) { return current != _currentCount; });
}

void ShopPriceBadges::SetShopPrice(ShopPrice price, std::function<int()> countGetter) {
    _price = price;
    // The binding goes on calling this getter, so whatever it captures must live until the getter
    // is replaced or the badges are gone.
    _countGetter = std::move(countGetter);
    ShowCount(ReadCount());
}

void ShopPriceBadges::ShowCount(int count) {
    if (UI::Kit::Values::Counter* counter = _counter.Get()) counter->SetCountText(count);
    // Has to be stored before RefreshBadges, which reads it.
    _currentCount = count;
    RefreshBadges();
}

void ShopPriceBadges::RefreshBadges() {
    engine::GameObject* coins = _coinsPriceObject.Get();
    engine::GameObject* ads = _adsIcon.Get();
    // Both go off first, so a change of price type leaves no old plate behind and an owned item
    // shows neither. A negative count passes the test below and shows the price, like 0.
    if (coins) coins->SetActive(false);
    if (ads) ads->SetActive(false);
    if (_currentCount > 0) return;
    if (_price.type == ShopPrice::Type::Coins) {
        if (coins) coins->SetActive(true);
        if (UI::Kit::Values::CoinsPrice* price = _coinsPrice.Get()) price->SetPrice(_price.amount);
    } else if (ads) {
        ads->SetActive(true);
    }
}

}  // namespace Services::Offers
