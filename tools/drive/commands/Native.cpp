// The answers of the desktop's test store.

#include "Command.h"
#include "desktop/TestStore.h"

namespace drive {
namespace {

// Looks up the command's word in one table and leaves the outcome on the shared TestStore, as the
// answer to the next payment or the next video.
TestStore::Outcome OutcomeOf(const Arguments& a) {
    using enum TestStore::Outcome;
    // "cancel" and "skip" both mean Decline; the table serves both commands, and each pattern
    // lists the words that suit it.
    static const OrderedMap<std::string, TestStore::Outcome> outcomes{
        {"ok", Accept}, {"cancel", Decline}, {"skip", Decline}, {"silent", Silent}, {"error", Error}};
    return outcomes.At(a[0]);
}

const CommandSet commands{
    {"native pay ok|cancel|silent|error", Runs::InGame,
     [](const Arguments& a) { TestStore::GetInstance()->nextPayment = OutcomeOf(a); },
     "how the next payment ends, with no sheet; silent is paid, but unanswered until the next start"},
    {"native video ok|skip|error", Runs::InGame,
     [](const Arguments& a) { TestStore::GetInstance()->nextVideo = OutcomeOf(a); },
     "how the next rewarded video ends, with no card"},
};

} // namespace
} // namespace drive
