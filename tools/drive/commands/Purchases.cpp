// Real-money purchases from payment to goods, with every answer of the store and the game killed on the way.

#include "Command.h"
#include "Driver.h"
#include "Player.h"
#include "Sight.h"
#include "app/GeneralManager.h"
#include "app/StateManager.h"
#include "app/lobby/IdleLobby.h"
#include "battle/fight/CinematicManager.h"
#include "data/Tuning.h"
#include "events/Purchaser.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/packs/PaidGifts.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"

namespace drive {
namespace {

using Enums::BundleTypes;
using Enums::ScreenState;

// Buys a product in a running game, kills that game at a chosen moment, and checks after a restart
// that the goods came exactly as often as they were paid for. The driver's side, Trial and the two
// try commands, sends text commands to the game; the game's side carries them out. Approach notes
// the player's holdings under this key in Preferences, which outlast the kill, and ExpectGoods
// later compares against them. So approach must precede order, and settle must precede the check.
constexpr std::string_view kNoteKey = "drive_goods_before";
// Bounds the wait in PlayUntilLogged, so an order that never arrives ends in a Failure.
constexpr int kMostFramesToDelivery = 1200;
/// Longer than the game waits before it asks for unfinished orders.
constexpr float kQuietSeconds = 4;

// ---- In the game ----

/// Named by the end of its id: "bundle02_dark".
struct Product {
    explicit Product(const std::string& name) : id("com.tarnvel.gorvenne." + name) {
        // Tested before the value is read in the next line; a misspelt name stops here.
        if (!Purchaser::KindOf(id)) throw Failure("there is no such product");
        kind = *Purchaser::KindOf(id);
        // Reads the one digit after the first 0, so "bundle02_dark" gives 2. Starter packs carry
        // no number and keep -1. Any other name must contain such a 0.
        if (kind != BundleTypes::Starter) index = name[name.find('0') + 1] - '0';
    }

    // Must stay above isDark, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    std::string id;
    // None remains the kind of the plain gem packs, which the default branches below handle.
    BundleTypes kind = BundleTypes::None;
    // Counts from 0, as the shop's tables do. The gift tables and gift states count from 1, which
    // is why index + 1 appears there.
    int index = -1;
    bool isDark = Purchaser::IsDarkProduct(id);
};

using Goods = std::map<std::string, int>;

// The result is a flag for some kinds and a running count for others, so only the difference
// between two readings means anything. Gem packs have no such record and give 0.
int CountBought(const Product& product) {
    const int id = product.index + 1;
    switch (product.kind) {
    case BundleTypes::Starter: return product.isDark ? UserProfile::BundlePurchased_Dark : UserProfile::BundlePurchased;
    case BundleTypes::Chest:
        return product.isDark ? UserProfile::BundleChestIndexDark() : UserProfile::BundleChestIndex();
    case BundleTypes::NewUser: return Gorvenne_NewUserRewardDB::GetSimpleStateNewUserReward(id) == GiftState::kDone;
    case BundleTypes::PassPay: return Gorvenne_PassPayDB::GetSimpleStatePassPayStage(id);
    case BundleTypes::DailyTimePay: return Gorvenne_DailyTimePayDB::GetDailyTimePayLocal() == GiftState::kDone;
    default: return 0;
    }
}

// These names are also the keys of the notes and of ContentsOf, so a name changed in one place
// must change in all.
Goods Holdings(const Product& product) {
    Goods held{{"paid", UserProfile::TotalPay()},      {"gems", UserProfile::Gems()},    {"gold", UserProfile::Gold()},
               {"dark gold", UserProfile::DarkGold()}, {"bought", CountBought(product)}, {"ingredients", 0}};
    for (const Enums::LevelDrop drop : EnumValues<Enums::LevelDrop>())
        if (Enums::IsDropSpice(drop) || Enums::IsDropMaterial(drop))
            held["ingredients"] += UserProfile::GetRecipeItem(drop);
    return held;
}

Goods ContentsOfPack(const Product& product, const GiftTable& table) {
    Goods goods{{"paid", PaidGifts::Price(product.kind, product.index)}, {"bought", 1}};
    // Several items of one kind add up. Items other than gems and gold are not counted.
    for (const GiftItem& item : table.Entry(product.index + 1).reward) {
        if (item.Kind() == Enums::ItemType::Gems) goods["gems"] += item.num;
        if (item.Kind() == Enums::ItemType::Gold) goods[item.isDark ? "dark gold" : "gold"] += item.num;
    }
    return goods;
}

/// A bundle's chest is counted by its ingredients, whose number is fixed.
Goods ContentsOf(const Product& product) {
    using T = Tuning;
    const int index = product.index;
    const bool dark = product.isDark;
    // Choosing the key here means that a dark product is expected to raise dark gold and leave
    // gold as it was.
    const std::string coin = dark ? "dark gold" : "gold";
    switch (product.kind) {
    case BundleTypes::Starter:
        return {{"paid", TruncateToInt(dark ? T::DarkStarterPackagePrice : T::StarterPackagePrice)},
                {"gems", dark ? T::DarkStarterPackageGems : T::StarterPackageGems},
                {coin, dark ? T::DarkStarterPackageGold : T::StarterPackageGold},
                {"bought", 1}};
    case BundleTypes::Chest: {
        const T::IntList row = (dark ? T::DarkChestBundles() : T::ChestBundles()).at(index);
        // Ingredients are listed once for every two bundles: by integer division, indexes 0 and 1
        // read entry 0, and 2 and 3 read entry 1.
        const T::IntList ingredients = dark ? T::GemChestRewardsIngredients_Dark() : T::GemChestRewardsIngredients();
        return {{coin, row[1]},
                {"gems", row[2]},
                {"paid", row[3]},
                {"ingredients", ingredients.at(index / 2)},
                {"bought", 1}};
    }
    case BundleTypes::NewUser: return ContentsOfPack(product, Gorvenne_NewUserRewardDB::Table());
    case BundleTypes::DailyTimePay: return ContentsOfPack(product, Gorvenne_DailyTimePayDB::Table());
    // No goods are expected here, just the price and the change of state.
    case BundleTypes::PassPay: return {{"paid", PaidGifts::Price(product.kind, index)}, {"bought", 1}};
    default: return {{"paid", T::ShopGemPackagesPrice().at(index)}, {"gems", T::ShopGemPackages().at(index)}};
    }
}

/// Goes to where the product is sold and notes what the player has.
void Approach(const Arguments& a) {
    const Product product(a[0]);
    if (product.isDark) StateManager::ToggleDarkMode(true);
    if (product.kind == BundleTypes::PassPay) StateManager::GoTo(ScreenState::PassPay);
    if (product.kind == BundleTypes::DailyTimePay) StateManager::GoTo(ScreenState::DailyTimePay);
    if (product.kind == BundleTypes::NewUser) {
        // Marks the earlier gifts as done, so the wanted one is next: index 2 marks gifts 1 and 2
        // and leaves 3.
        for (int id = 1; id <= product.index; ++id) Gorvenne_NewUserRewardDB::SetNewUserReWard(id, GiftState::kDone);
        StateManager::GoTo(ScreenState::NewUser);
    }
    // Noted after the changes above, so that they do not count as gains, and before anything is
    // ordered.
    for (const auto& [what, amount] : Holdings(product))
        Preferences::SetInt(fmt::format("{} {}", kNoteKey, what), amount);
    RunSeconds(1);
}

/// As the product's button would, but without running a frame.
void Order(const Arguments& a) {
    const Product product(a[0]);
    // Each kind is sold through a different object. The gift packs' button has its click raised
    // directly, because a real tap would run frames and spoil the count that starts with the
    // order. Gem packs go through the cinematic while there is one, and otherwise through the
    // popup.
    if (product.kind == BundleTypes::PassPay)
        GeneralManager::Purchaser->BuyPassPayGift(product.index);
    else if (product.kind == BundleTypes::NewUser || product.kind == BundleTypes::DailyTimePay)
        ShownNode("buyButton")->clicked.Raise();
    else if (product.kind != BundleTypes::None)
        UI_ConfirmationPopup::Instance->AttemptBundlePurchase(product.index);
    else if (CinematicManager::Instance)
        CinematicManager::Instance->AttemptGemsPurchase(product.index);
    else
        UI_ConfirmationPopup::Instance->AttemptGemsPurchase(product.index);
}

// Does at most one thing per call: it taps the first of these buttons that a tap would reach, or
// else presses Back outside the main lobby. Settle calls it again if more is open.
void DismissWhatIsInFront() {
    for (const char* query : {"ConfirmationPopup/fader/top/rows/buttonRow/continueButton",
                              "ResultsPopup/buttonNode/MainButton", "RewardPopup/buttonNode/MainButton"})
        for (const Ref<Node>& button : ShownNodes(query))
            if (const std::optional<Vec2> point = ButtonPoint(*button)) return Tap(*point);
    if (StateManager::ScreenState != ScreenState::MainLobby) PressKey(Input::Key::Back);
}

void Settle(const Arguments&) {
    constexpr float kStep = 0.5f, kPatience = 120;
    // The lobby must be idle for eight steps of half a second in a row; a single busy step sets
    // the count back to 0. After 120 seconds in all it gives up.
    for (float quiet = 0, spent = 0; quiet < kQuietSeconds; spent += kStep) {
        if (spent > kPatience)
            throw Failure("the lobby does not come to rest; the state is " + ToString(StateManager::ScreenState));
        RunSeconds(kStep);
        quiet = IsLobbyIdle() ? quiet + kStep : 0;
        if (quiet == 0) DismissWhatIsInFront();
    }
}

// An order that is still in this table has not been closed.
std::size_t CountOrders() {
    return Preferences::SideTable("orders").Entries().size();
}

void ExpectGoods(const Arguments& a) {
    const Product product(a[0]);
    // Not const, because the lookup below adds a 0 for names that the product lacks. Thus a gem
    // pack is also checked for not giving gold.
    Goods contents = ContentsOf(product);
    for (const auto& [what, amount] : Holdings(product)) {
        // With 30 gems noted and 110 now, the gain is 80. A pack of 80 credited twice would show
        // 160 and fail against TIMES 1; TIMES 0 demands that nothing changed.
        const int gain = amount - Preferences::GetInt(fmt::format("{} {}", kNoteKey, what));
        ExpectEqual("the gain in " + what, std::to_string(gain), std::to_string(contents[what] * ToInteger(a[1])));
    }
    ExpectEqual("the number of open orders", std::to_string(CountOrders()), "0");
}

// ---- In the driver ----

/// One purchase by a new player, whom the set-up script makes and takes to a lobby or a battle.
class Trial {
public:
    // The order of steps matters: the profile is deleted while no game runs, the script then
    // brings up a game, and the store's answer is set before the order is placed. When the
    // constructor ends, the order is out and no frame has run since.
    Trial(const Arguments& a, const std::string& answer) : product(a[0]) {
        driver.RunCommand({"forget"});
        driver.Include(a[1]);
        driver.RunCommand({"approach", product});
        driver.RunCommand({"native", "pay", answer});
        driver.RunCommand({"order", product});
    }

    void Play(int frames) const { driver.RunCommand({"frames", std::to_string(frames)}); }

    /// How many frames it took until the game logged a line that holds `text`.
    int PlayUntilLogged(std::string_view text) const {
        const std::vector<std::string>& log = driver.LoggedLines();
        for (int frames = 1; frames <= kMostFramesToDelivery; ++frames) {
            // The length before the frame marks where its new lines begin, so older lines cannot
            // match. The iterators are taken after Play, because a growing vector would invalidate
            // earlier ones.
            const auto seen = std::ssize(log);
            Play(1);
            if (std::any_of(log.begin() + seen, log.end(),
                            [&](const auto& line) { return line.find(text) != line.npos; }))
                return frames;
        }
        throw Failure("the order is never delivered");
    }

    // Nothing is deleted in between, so the new game starts from whatever the killed one had
    // saved.
    void KillAndRestart() const {
        driver.Kill();
        driver.Start({});
    }

    // Kills the game before checking, so goods that were credited only in memory do not count. A
    // failure is thrown again with the circumstances in front, since many trials look alike.
    void Verify(bool paid, const std::string& circumstances) const {
        KillAndRestart();
        try {
            driver.RunCommand({"settle"});
            driver.RunCommand({"expect", "goods", product, paid ? "1" : "0"});
        } catch (const Failure& failure) {
            throw Failure(circumstances + ": " + failure.what());
        }
        // Leaves no game running, as the next trial's forget requires.
        driver.Quit();
    }

private:
    Driver& driver = Driver::Instance();
    std::string product;
};

void TryAnswers(const Arguments& a) {
    for (const std::string answer : {"ok", "cancel", "silent", "error"}) {
        const Trial trial(a, answer);
        // One second of frames gives the store time to answer.
        trial.Play(Time::kFramesPerSecond);
        // "silent" counts as paid: the answer never came, but the goods must arrive at the next
        // start.
        trial.Verify(answer == "ok" || answer == "silent", "answered " + answer);
    }
}

void TryKills(const Arguments& a) {
    const Trial live(a, "ok");
    // The first run measures how many frames pass until this text is logged; it must match the
    // game's own wording.
    const int untilAnswered = live.PlayUntilLogged("支付成功");
    live.Verify(true, "killed on delivery");
    // Covers every frame from the order to three past the answer: if that came in frame 5, there
    // are nine trials, killed after 0 to 8 frames.
    for (int frames = 0; frames <= untilAnswered + 3; ++frames) {
        const Trial trial(a, "ok");
        trial.Play(frames);
        trial.Verify(true, fmt::format("killed {} frames after paying", frames));
    }

    // The same round the delivery at the next start. Until just before it, nothing about the order changes.
    int untilDelivered = 0;
    // The 0 must come first, because that run measures untilDelivered for the others. If it finds
    // 40, they are killed after 38, 39, 41, 42 and 43 frames.
    for (const int offset : {0, -2, -1, 1, 2, 3}) {
        const Trial trial(a, "silent");
        // One frame passes with the order open before the first kill. The frames counted below
        // start from the restart.
        trial.Play(1);
        trial.KillAndRestart();
        if (offset == 0)
            untilDelivered = trial.PlayUntilLogged("补单ID");
        else
            trial.Play(untilDelivered + offset);
        trial.Verify(true, fmt::format("killed {} frames after the re-delivery", offset));
    }
}

// Trial sends several of these commands by their words, so a changed pattern here must be changed
// there too. The try commands run in the driver because they outlive the games they kill.
const CommandSet commands{
    {"try answers PRODUCT SETUP", Runs::InDriver, TryAnswers,
     "buy it once for each answer of the store, after that script, and check the goods at the next start"},
    {"try kills PRODUCT SETUP", Runs::InDriver, TryKills,
     "the same, killing the game at each frame from payment to delivery, and round a re-delivery"},
    {"approach PRODUCT", Runs::InGame, Approach, "go to where it is sold, and note what the player has: gems02"},
    {"order PRODUCT", Runs::InGame, Order, "then ask the store for it; no frame runs"},
    {"expect goods PRODUCT TIMES", Runs::InGame, ExpectGoods,
     "since then its goods and its price were credited so often, and no order is open"},
    {"online gifts", Runs::InGame, [](const Arguments&) { StateManager::GoTo(ScreenState::OnLine); },
     "open the online-time gift, whose button the lobby hides"},
    {"settle", Runs::InGame, Settle, "close results and screens until the lobby stays idle"},
    {"frames COUNT", Runs::InGame, [](const Arguments& a) { RunFrames(ToInteger(a[0])); }, "run so many frames"},
    {"forget", Runs::BetweenLaunches, [](const Arguments&) { Preferences::DeleteAll(); },
     "between launches: delete the profile and all preferences, so that the last good copy does not bring them back"},
};

} // namespace
} // namespace drive
