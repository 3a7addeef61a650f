#include "fx/results/UI_RewardItem.h"
#include "profile/ProfileFixture.h"

using Enums::ItemType;

namespace {

class RewardCards : public ScreenFixture {
protected:
    /// The amount at the foot of a new card.
    static Ref<Label> Amount(ItemType type, int amount) {
        Layout::Define("Card", R"(<use template="Results/RewardCard" card="UI_RewardItem"/>)");
        const Ref<Node> card = Layout::Instantiate("Card", Scenes::Current());
        card->Require<UI_RewardItem>()->Init({type, amount});
        return card->Child<Label>("amountLabelsBottom");
    }
};

TEST_F(RewardCards, GoldInThousandsIsWrittenLarger) {
    const Ref<Label> full = Amount(ItemType::Gold, 19999);
    const Ref<Label> thousands = Amount(ItemType::Gold, 20000);
    const Ref<Label> dark = Amount(ItemType::DarkGold, 50000);
    EXPECT_EQ(full->Text(), "19,999");
    EXPECT_EQ(thousands->Text(), "20K");
    EXPECT_EQ(dark->Text(), "50K");

    EXPECT_FLOAT_EQ(thousands->fontSize, 1.75f * full->fontSize);
    EXPECT_FLOAT_EQ(dark->fontSize, full->fontSize);
    // Drawn so, and not shrunk back into a box of the old size.
    EXPECT_FLOAT_EQ(thousands->Printed().fontSize, thousands->fontSize);
}

} // namespace
