// Playing the whole game, as a patient player would.

#include "Command.h"
#include "campaign/Diary.h"
#include "campaign/PatientPlayer.h"
#include "data/tables/LevelDB.h"
#include "profile/UserProfile.h"

namespace drive {
namespace {

void PlayCampaign(const Arguments& a) {
    // Static, so that a later `campaign` in the same run goes on with the setbacks and the days
    // that the player remembers.
    static PatientPlayer player;
    const std::optional<Enums::StageType> stage = ParseEnum<Enums::StageType>(a[0]);
    const int index = ToInteger(a[1]) - 1;
    // The arena is a stage by name but cannot be the goal here. The tests run in this order
    // because the stage may be read only once it is known to have been parsed.
    if (!stage || *stage == Enums::StageType::Arena || !LevelDB::GetSubLevel(*stage, index))
        throw Failure("there is no such level");
    // Without a third argument the goal lies in the light campaign.
    player.PlayUntilWon({a.size() > 2 && a[2] == "dark", *stage, index});
}

void ExpectArenasWon(const Arguments& a) {
    if (UserProfile::ArenaProgress() < ToInteger(a[0]))
        throw Failure(fmt::format("{} are won", UserProfile::ArenaProgress()));
}

const CommandSet commands{
    {"campaign STAGE N [light|dark]", Runs::InGame, PlayCampaign,
     "play for days, never paying, until that level is won"},
    {"expect arenas COUNT", Runs::InGame, ExpectArenasWon, "at least so many arenas have been won"},
    {"print diary", Runs::InGame, [](const Arguments&) { Diary::PrintTables(); },
     "how `campaign` went, chapter by chapter"},
};

} // namespace
} // namespace drive
