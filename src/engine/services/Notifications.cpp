/*
 * Mirrors each schedule and cancel-all in a journal and in a list in memory that all callers
 * share; nothing here reads the journal back.
 */
#include "engine/services/Notifications.h"

#include "engine/services/Journal.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

Journal journal;
std::vector<Notification> pending;
// Raised before use, so the first id is 1; neither Open nor CancelAll resets it.
int lastId = 0;

} // namespace

void Notifications::Open(const std::filesystem::path& dataDir) {
    journal.Open(dataDir / "notifications.jsonl");
    pending.clear();
}

int Notifications::NextId() {
    return ++lastId;
}

void Notifications::Schedule(Notification notification) {
    journal.Write({{"action", "schedule"},
                   {"id", notification.id},
                   {"delay", notification.delaySeconds},
                   {"title", notification.title},
                   {"message", notification.message},
                   {"data", notification.callbackData}});
    // Scheduling ids 1, 2, then 1 again leaves 2, 1.
    std::erase_if(pending, [&](const Notification& other) { return other.id == notification.id; });
    pending.push_back(std::move(notification));
}

void Notifications::CancelAll() {
    journal.Write({{"action", "cancel all"}});
    pending.clear();
}

// The live list, not a snapshot: a later Schedule, CancelAll or Open can invalidate its iterators.
const std::vector<Notification>& Notifications::Pending() {
    return pending;
}

} // namespace engine
