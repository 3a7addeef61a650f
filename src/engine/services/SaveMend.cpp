#include "engine/services/SaveMend.h"

#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/WriteAheadLog.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine::saving {
namespace {

fs::path LastGoodCopy(const fs::path& file) {
    return file.string() + ".last-good";
}

/// The text of the player's state among a file's preferences, if there is one.
const std::string* StateText(const PreferenceDatabase::Tables& tables) {
    const auto table = tables.find(kMainTable);
    if (table == tables.end()) return nullptr;
    const auto entry = table->second.values.find(TheState().key);
    return entry != table->second.values.end() ? std::get_if<std::string>(&entry->second) : nullptr;
}

/// How much of the player's state a file's preferences hold; all of it while the game has not said where it lies.
Standing HeldIn(const PreferenceDatabase::Tables& tables) {
    const PlayerState& state = TheState();
    if (!state.judge) return {Held::Progress};
    const std::string* text = StateText(tables);
    return text ? state.judge(*text) : Standing{};
}

/// ": line 1, column 656: ...", where the game can tell why a state cannot be used: for the log.
std::string WhyUnusable(const Standing& standing) {
    return standing.unreadable.empty() ? std::string() : ": " + standing.unreadable;
}

/// A copy's state that cannot be used, beside a save that holds none at all: what the game can still read of the
/// copy's is more of the player than a new player's state is.
bool OnlyCopyHoldsState(const PreferenceDatabase::Tables& tables, const PreferenceDatabase::Tables& copied) {
    const std::string* own = StateText(tables);
    const std::string* theirs = StateText(copied);
    return theirs && !theirs->empty() && (!own || own->empty()) && HeldIn(copied).held == Held::Nothing;
}

/// A new player's state beside a copy that holds progress is no new start: the game never makes a new player's state
/// while any is stored, and one put in its place by hand, or by another game's save, would replace the copy once
/// played on.
bool LessThanCopy(const PreferenceDatabase::Tables& tables, Standing inCopy) {
    const Held held = HeldIn(tables).held;
    return inCopy.held != Held::Nothing &&
           (held == Held::Nothing || (held == Held::NewPlayer && inCopy.held == Held::Progress));
}

/// A table whose name the file has lost is the preferences when it holds the player's state.
std::optional<std::string> NameByState(const PreferenceDatabase::Table& table) {
    if (TheState().key.empty() || !table.values.contains(TheState().key)) return std::nullopt;
    return std::string(kMainTable);
}

/// A state of progress that lacks a part of the copy's, as an edit of the file can leave it, is no state to play on,
/// nor to replace the copy with.
bool LacksPartOfCopy(const PreferenceDatabase::Tables& tables, const PreferenceDatabase::Tables& copied) {
    const PlayerState& state = TheState();
    if (!state.lacks || HeldIn(tables).held != Held::Progress) return false;
    const std::string* text = StateText(tables);
    const std::string* whole = StateText(copied);
    return text && whole && state.lacks(state.key, *text, *whole);
}

void ReadDatabase(Store& store) {
    store.tables = store.database.emplace(store.file).Read();
}

void RemoveSet(const std::string& file) {
    std::error_code ignored;
    for (const char* suffix : kSaveSuffixes) fs::remove(file + suffix, ignored);
}

/// Renames the save and its companions to a name that no earlier casualty holds, and returns that name, or nothing
/// when no save is there. Companions that the game itself wrote through belong to a save that was removed or replaced
/// under it: of no use without it, and wrong with any other, they are taken away.
std::optional<std::string> MoveAside(const Store& store) {
    const std::string file = store.file.string();
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::optional<FileId> id = IdOf(file + suffix);
        const bool own = id && std::ranges::find(store.companions, *id) != store.companions.end();
        if (own && !store.saveLock->IsAt(store.file)) fs::remove(file + suffix);
    }
    if (!IsThere(file)) return std::nullopt;
    std::string aside = file + ".damaged";
    for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged-{}", file, number);
    // The log first: left beside a file that is not its own, it would be read into it.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (IsThere(file + suffix)) fs::rename(file + suffix, aside + suffix);
    }
    return aside;
}

/// Makes a new save that holds `tables` under a name of its own, and only once it is whole and written moves what
/// stands at the save's name aside and puts the new one there, with the save's lock: a disk that fills midway leaves
/// the folder as it was. Returns where the old save went.
std::optional<std::string> ReplaceSave(Store& store, const PreferenceDatabase::Tables& tables) {
    const std::string file = store.file.string();
    const std::string made = file + ".new";
    // Left by a start that ended midway; a log of that one's must not be read into this one.
    RemoveSet(made);
    std::optional<FileLock> lock;
    try {
        lock.emplace(made, store.file.parent_path(), kSaveMode);
        PreferenceDatabase database(made);
        database.WriteChanges(tables);
        database.Checkpoint();
    } catch (...) {
        lock.reset();
        RemoveSet(made);
        throw;
    }
    store.database.reset();
    const std::optional<std::string> aside = MoveAside(store);
    for (const char* suffix : kSaveSuffixes) {
        if (IsThere(made + suffix)) fs::rename(made + suffix, file + suffix);
    }
    store.saveLock.reset();
    store.saveLock.emplace(std::move(*lock));
    store.database.emplace(store.file).Read();
    NoteCompanions(store);
    return aside;
}

std::size_t EntriesIn(const PreferenceDatabase::Tables& tables) {
    std::size_t entries = 0;
    for (const auto& [name, table] : tables) entries += table.values.size();
    return entries;
}

/// "1 entry", "24 entries": for the log.
std::string Entries(std::size_t count) {
    return fmt::format("{} {}", count, count == 1 ? "entry" : "entries");
}

std::string_view Were(std::size_t count) {
    return count == 1 ? "was" : "were";
}

struct Copy {
    PreferenceDatabase::Tables tables;
    /// Why the copy cannot be read whole; empty when it can, or is not there.
    std::string damage;
    /// The file reads whole, and only the state in it cannot be used.
    bool onlyItsState = false;
};

/// What the last good copy holds, or nothing when something else than a file stands at its name.
Copy ReadCopy(const fs::path& copy) {
    if (!IsPlainOrAbsent(copy)) {
        Log::Error(copy.string() + " is not a regular file, and is left alone");
        return {};
    }
    if (!IsThere(copy)) return {};
    Copy read{PreferenceDatabase::Salvage(copy, NameByState), PreferenceDatabase::Damage(copy)};
    // The game copies no state that cannot be used: one there is damage to the copy, though the file reads.
    if (const Standing held = HeldIn(read.tables);
        read.damage.empty() && StateText(read.tables) && held.held == Held::Nothing) {
        read.damage = fmt::format("its \"{}\" cannot be used{}", TheState().key, WhyUnusable(held));
        read.onlyItsState = true;
    }
    return read;
}

struct Taken {
    std::size_t entries = 0;
    /// What became of the player's state, for the log.
    std::string note;
    /// The save holds the copy's state now, though it cannot be used as it stands: the game reads what it can of it.
    bool unusableStateOfCopy = false;
};

/// The entries of the preferences that play stores together with the player's state, in the same commit: its own key
/// first.
bool StoredWithState(std::string_view key) {
    const PlayerState& state = TheState();
    return key == state.key || (state.together && state.together(key));
}

/// "a, b and 3 others": for the log.
std::string FewOf(const std::vector<std::string>& keys) {
    constexpr std::size_t kNamed = 3;
    std::string named;
    for (std::size_t at = 0; at < keys.size() && at < kNamed; ++at)
        named += fmt::format("{}\"{}\"", at == 0 ? "" : at + 1 == keys.size() ? " and " : ", ", keys[at]);
    if (keys.size() > kNamed) named += fmt::format(" and {} more", keys.size() - kNamed);
    return named;
}

/// Whether a file's entry stored with the player's state is no longer what play wrote: the copy holds the entry and
/// the file lacks it, or holds a value that lacks a part of the copy's, as one that cannot be read where the copy's
/// can.
bool LostFrom(const PreferenceDatabase::Table* table, const std::string& key, const Value& copied) {
    if (!table) return true;
    const auto own = table->values.find(key);
    if (own == table->values.end()) return true;
    const PlayerState& state = TheState();
    const std::string* text = std::get_if<std::string>(&own->second);
    const std::string* whole = std::get_if<std::string>(&copied);
    return state.lacks && text && whole && state.lacks(key, *text, *whole);
}

/// The entries stored with the player's state that the copy holds and a file has lost, but for the state itself.
std::vector<std::string> LostWithState(const PreferenceDatabase::Tables& tables,
                                       const PreferenceDatabase::Tables& copied) {
    std::vector<std::string> lost;
    const auto held = copied.find(kMainTable);
    if (held == copied.end()) return lost;
    const auto table = tables.find(kMainTable);
    const PreferenceDatabase::Table* own = table != tables.end() ? &table->second : nullptr;
    for (const auto& [key, value] : held->second.values) {
        if (key != TheState().key && StoredWithState(key) && LostFrom(own, key, value)) lost.push_back(key);
    }
    return lost;
}

/// What a state of progress holds less of than `other`, for the log: "levels won 0 of 180, heroes 2 of 61".
std::string ShortOf(const Standing& standing, const Standing& other) {
    std::vector<std::string> parts;
    if (standing.reached < other.reached) parts.push_back("it has come less far");
    for (const auto& [name, count] : other.kept) {
        const auto mine = standing.kept.find(name);
        const std::int64_t held = mine != standing.kept.end() ? mine->second : 0;
        if (held < count) parts.push_back(fmt::format("{} {} of {}", name, held, count));
    }
    return fmt::format("{}", fmt::join(parts, ", "));
}

/// The entries of the copy's side tables that the damaged file lacks, taken beside the copy's state; for the log, how
/// many and from where.
/// They were stored in the same commits as that state: an order open in the copy was paid for, and its goods are not
/// in the copy's state, so it is delivered once more; one that the damaged file also holds was paid for since.
std::string TakeSideTables(PreferenceDatabase::Tables& salvaged, PreferenceDatabase::Tables& copied) {
    std::size_t taken = 0;
    std::string tables;
    for (auto& [name, table] : copied) {
        if (name == kMainTable) continue;
        const std::size_t before = taken;
        for (auto& [key, value] : table.values) {
            PreferenceDatabase::Table& into = salvaged[name];
            if (!into.values.try_emplace(key, std::move(value)).second) continue;
            into.changed.insert(key);
            ++taken;
        }
        if (taken > before) tables += (tables.empty() ? "" : ", ") + name;
    }
    if (taken == 0) return {};
    return fmt::format(", with the {} that it held beside it ({})", Entries(taken), tables);
}

/// Where a salvage found the player's state, when it was not where the database itself reads it: for the log.
std::string WhereStateWasRead(const PreferenceDatabase::Table& table, bool copyHasState) {
    const std::string& key = TheState().key;
    if (table.freed.contains(key))
        return fmt::format("; its \"{}\" was read only from pages that the database has freed, which may hold an "
                           "earlier one, {}",
                           key, copyHasState ? "and no whole copy has come as far" : "as no copy holds one");
    if (table.loose.contains(key))
        return fmt::format("; its \"{}\" was read from pages that the database no longer reaches, {}", key,
                           copyHasState ? "which give it once, and it holds as much as the copy's"
                                        : "as no copy holds one");
    return {};
}

/// The preferences that a damaged file no longer gives, as the last good copy of it holds them. What play stores with
/// the player's state in one commit comes back from one point in time: all of it from the file where it is read there
/// whole, and all of it from the copy where the file's state cannot be used, has lost an entry stored with it that the
/// copy holds, or was read from pages that the database cannot reach and that give two values of one of them, or only
/// from pages that it has freed, while a whole copy has come as far. So too where the file holds no state and the
/// copy's own cannot be used as it stands: the game reads what it can of it. What the file held of it is then in the
/// file moved aside, and its state is kept under a key of its own too, and what the copy holds beside it comes with
/// it. Otherwise side tables are left out: an entry there that the damaged file lacks may have been taken away since,
/// as a delivered order is, whose goods are in the file's state.
Taken TakeLostPreferences(PreferenceDatabase::Tables& salvaged, PreferenceDatabase::Tables copied, bool copyWhole) {
    const Standing inSave = HeldIn(salvaged), inCopy = HeldIn(copied);
    const std::string& stateKey = TheState().key;
    auto held = copied.find(kMainTable);
    if (held == copied.end()) {
        const auto table = salvaged.find(kMainTable);
        return {0, table != salvaged.end() ? WhereStateWasRead(table->second, false) : std::string()};
    }
    PreferenceDatabase::Table& table = salvaged[std::string(kMainTable)];
    const std::vector<std::string> lost = LostWithState(salvaged, copied);
    std::vector<std::string> doubtful, freed;
    for (const std::string& key : table.doubtful) {
        if (StoredWithState(key)) doubtful.push_back(key);
    }
    for (const std::string& key : table.freed) {
        if (StoredWithState(key)) freed.push_back(key);
    }
    // A damaged save's state that has come less far than the copy's, as an old page read where the new one is lost
    // can give, is no better than none.
    const bool behind = inSave.held == Held::Progress && !inSave.AsFarAs(inCopy);
    const bool unusable = LessThanCopy(salvaged, inCopy) || LacksPartOfCopy(salvaged, copied) || behind;
    const bool copyHasState = inCopy.held != Held::Nothing;
    const bool lostPart = copyHasState && !lost.empty();
    // Rows that lie on pages the database does not reach may be ones that it freed, of an earlier state: where the
    // pages give two values of one, nothing tells which is the player's.
    const bool wholeCopyAsFar = copyWhole && copyHasState && inCopy.AsFarAs(inSave);
    const bool doubtBesideWholeCopy = !doubtful.empty() && wholeCopyAsFar;
    // Rows that only freed pages give are of an earlier state than the file's, or of a table that is gone: nothing
    // shows that they are the player's.
    const bool freedBesideWholeCopy = !freed.empty() && wholeCopyAsFar;
    const bool onlyInCopy = OnlyCopyHoldsState(salvaged, copied);
    const bool together = unusable || lostPart || doubtBesideWholeCopy || freedBesideWholeCopy || onlyInCopy;
    std::string damagedKey;
    std::set<std::string, std::less<>> replaced;
    if (together) {
        if (auto own = table.values.find(stateKey); own != table.values.end() && own->second != Value(std::string())) {
            damagedKey = DamagedKeyFor(table, stateKey, own->second);
            table.values.insert_or_assign(damagedKey, std::move(own->second));
            table.changed.insert(damagedKey);
        }
        for (auto entry = table.values.begin(); entry != table.values.end();) {
            if (!StoredWithState(entry->first)) {
                ++entry;
                continue;
            }
            replaced.insert(entry->first);
            table.changed.insert(entry->first);
            entry = table.values.erase(entry);
        }
    }
    std::size_t taken = 0;
    for (auto& [key, value] : held->second.values) {
        if (!table.values.try_emplace(key, std::move(value)).second) continue;
        table.changed.insert(key);
        // The state taken in place of the file's own counts as lost; the entries stored with it are only replaced.
        taken += key == stateKey || !replaced.contains(key);
    }
    if (!together) {
        std::string note = WhereStateWasRead(table, copyHasState);
        if (!lost.empty())
            note += fmt::format("; it had lost {} stored with \"{}\", and no copy holds one to take them from",
                                FewOf(lost), stateKey);
        return {taken, note};
    }
    const std::size_t with = std::ranges::count_if(held->second.values, [&](const auto& entry) {
        return entry.first != stateKey && StoredWithState(entry.first);
    });
    const std::string beside = TakeSideTables(salvaged, copied);
    const std::string kept =
        damagedKey.empty() ? "" : fmt::format(", and the one that it held is kept under \"{}\"", damagedKey);
    if (unusable)
        return {taken, fmt::format(", \"{}\" among them{}{}; with it the {} stored with it, as the copy held them",
                                   stateKey, beside, kept, Entries(with))};
    if (onlyInCopy)
        return {taken,
                fmt::format(", \"{}\" among them, though it cannot be used as it stands{}{}; with it the {} stored "
                            "with it, as the copy held them",
                            stateKey, beside, kept, Entries(with)),
                true};
    const std::string why =
        lostPart ? fmt::format("it had lost {} of those", FewOf(lost))
        : !freed.empty()
            ? fmt::format("its own {} read only from pages that the database has freed, beside a whole copy that "
                          "has come as far",
                          freed.size() == 1 ? FewOf(freed) + " was" : FewOf(freed) + " were")
            : fmt::format("the pages that the database no longer reaches, which its own were read from, give "
                          "two values of {}, beside a whole copy that has come as far",
                          FewOf(doubtful));
    return {taken, fmt::format("; \"{}\" and the {} stored with it are as the copy held them{}, since {}: what was "
                               "stored with them after the copy was made is lost{}",
                               stateKey, Entries(with), beside, why, kept)};
}

/// Said when the player's state cannot be brought back whole, so that nobody takes the start for a new player's. A save
/// and a copy that hold entries but no state that can be used are a player's, damaged both, not a new player's; so
/// is a save without one beside a copy that could not be read whole. Where the save holds the copy's own now, the game
/// says what it can read of it.
void TellOfNoCopy(const Store& store, bool damaged, Standing inCopy, bool copyHeldEntries, bool stateFromCopy) {
    if (stateFromCopy || HeldIn(store.tables).held != Held::Nothing || inCopy.held != Held::Nothing) return;
    const std::string& key = TheState().key;
    if (!damaged && EntriesIn(store.tables) == 0 && !copyHeldEntries) return;
    Log::Error(fmt::format("{} holds no \"{}\" that can be used, and no last good copy holds one to take it from",
                           store.file.string(), key));
}

/// A copy that cannot be read whole, or that holds entries but no state that can be used beside a save without one
/// either, may be all that is left of the player: it is moved aside, so that no copy of the save takes its place, and
/// is named in the log for whoever can read it. True when it was moved. `stateTaken`: the save holds what it held now.
bool KeepDamagedCopy(const Store& store, const Copy& copied, Standing inCopy, bool stateTaken) {
    const bool stateless =
        HeldIn(store.tables).held == Held::Nothing && inCopy.held == Held::Nothing && EntriesIn(copied.tables) > 0;
    if (copied.damage.empty() && !stateless) return false;
    const std::string copy = LastGoodCopy(store.file).string();
    std::string aside = copy + ".damaged";
    for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged-{}", copy, number);
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (IsThere(copy + suffix)) fs::rename(copy + suffix, aside + suffix, error);
        if (error) break;
    }
    const std::string& key = TheState().key;
    const std::size_t entries = EntriesIn(copied.tables);
    if (error)
        Log::Error(fmt::format("{} {}, and cannot be moved aside ({})", copy,
                               copied.damage.empty() ? fmt::format("holds no \"{}\" that can be used", key)
                                                     : fmt::format("is unreadable ({})", copied.damage),
                               error.message()));
    else if (stateTaken && copied.onlyItsState)
        Log::Error(fmt::format("{} holds a \"{}\" that cannot be used as it stands; moved aside as {}, and the save "
                               "holds its {} now, for the game to read what it can of that one",
                               copy, key, aside, Entries(entries)));
    else if (stateTaken)
        Log::Error(fmt::format("{} is unreadable ({}); moved aside as {}, and the save holds the {} still readable in "
                               "it now, \"{}\" among them, for the game to read what it can of that one",
                               copy, copied.damage, aside, Entries(entries), key));
    else if (copied.damage.empty())
        Log::Error(fmt::format("{} holds no \"{}\" that can be used; moved aside as {}, with what can still be read "
                               "in it",
                               copy, key, aside));
    else
        Log::Error(fmt::format("{} is unreadable ({}); moved aside as {}, with the {} still readable in it, {}", copy,
                               copied.damage, aside, Entries(entries),
                               inCopy.held != Held::Nothing ? fmt::format("\"{}\" among them", key)
                                                            : fmt::format("but no \"{}\" that can be used", key)));
    return !error;
}

bool IsEmptyBesideItsLog(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) == 0 && !error && IsThere(file.string() + "-wal");
}

/// What the log of the save's last writes holds, read by the game itself where the database would throw it away:
/// beside a save that is missing or empty, whose log the database deletes on opening it, and past a damaged frame,
/// where the database drops every later write without a word.
struct LogReplay {
    /// How the save stands beside its log, for the log: "is missing beside the log of its last writes, ...".
    std::string said;
    PreferenceDatabase::Tables tables;
    /// Nothing stood at the save's name but the log.
    bool missing = false;
};

/// The preferences in a database file's bytes, read as from a damaged one.
PreferenceDatabase::Tables SalvageImage(const fs::path& scratch, std::string image) {
    // Marked as a file without a log, so that reading it looks for none.
    if (image.size() >= 20) image[18] = image[19] = 1;
    RemoveSet(scratch.string());
    const int descriptor = open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kSaveMode);
    int error = descriptor < 0 ? errno : 0;
    for (std::size_t written = 0; !error && written < image.size();) {
        const ssize_t now = write(descriptor, image.data() + written, image.size() - written);
        if (now < 0 && errno != EINTR) error = errno;
        if (now > 0) written += static_cast<std::size_t>(now);
    }
    if (descriptor >= 0 && close(descriptor) != 0 && !error) error = errno;
    if (error) {
        RemoveSet(scratch.string());
        throw fs::filesystem_error("cannot write", scratch, std::error_code(error, std::generic_category()));
    }
    PreferenceDatabase::Tables tables = PreferenceDatabase::Salvage(scratch);
    RemoveSet(scratch.string());
    return tables;
}

std::optional<LogReplay> ReplayedLog(const Store& store, bool existed) {
    const std::string file = store.file.string();
    if (!IsThere(file + "-wal")) return std::nullopt;
    std::string main;
    if (existed) {
        std::string problem;
        std::optional<std::string> bytes = ReadPlainFile(store.file, std::uintmax_t{64} << 20, problem);
        if (!bytes) {
            // The database then drops what follows a damaged frame without a word: it is told at least.
            std::string logProblem;
            const std::optional<WriteAheadLog> log = WriteAheadLog::Read(file + "-wal", file + "-shm", logProblem);
            if (log && log->IsDamaged())
                Log::Error(fmt::format(
                    "{} cannot be read to replay the log of its last writes into ({}), and the database plays on "
                    "without what follows the first damaged frame of that log ({})",
                    file, problem, log->Damage()));
            return std::nullopt;
        }
        main = std::move(*bytes);
    }
    std::string problem;
    const std::optional<WriteAheadLog> log = WriteAheadLog::Read(file + "-wal", file + "-shm", problem);
    const std::string_view state = existed ? "empty" : "missing";
    if (!log) {
        // Nothing in it can be read, but it is not deleted either: it goes aside with what stands at the save's name.
        std::error_code error;
        if (!main.empty() || fs::file_size(file + "-wal", error) == 0 || error) return std::nullopt;
        if (!problem.empty())
            return LogReplay{fmt::format("is {} beside a log of its last writes that is not read ({})", state, problem),
                             {},
                             !existed};
        return LogReplay{
            fmt::format("is {} beside a log of its last writes with no frame that can be read", state), {}, !existed};
    }
    if (!main.empty() && !log->IsDamaged()) return std::nullopt;
    PreferenceDatabase::Tables tables = SalvageImage(file + ".replayed", log->Replay(main));
    std::string said;
    if (!main.empty())
        said = fmt::format("is unreadable (the log of its last writes is damaged: {})", log->Damage());
    else if (log->IsDamaged())
        said = fmt::format("is {} beside the log of its last writes, which is damaged: {}", state, log->Damage());
    else if (log->Commits() == 0)
        said = fmt::format("is {} beside the log of its last writes, which holds no commit", state);
    else
        said = fmt::format("is {} beside the log of its last writes, whose {} replayed", state,
                           log->Commits() == 1 ? "one commit was" : fmt::format("{} commits were", log->Commits()));
    return LogReplay{std::move(said), std::move(tables), !existed};
}

/// Why the save cannot be played on as it was read, or nothing when it can.
std::string DamageIn(Store& store, const PreferenceDatabase::Tables& copied, Standing inCopy, bool emptyBesideItsLog) {
    if (emptyBesideItsLog) return "it is empty, beside the log of its last writes";
    std::string damage;
    try {
        ReadDatabase(store);
        const std::string& key = TheState().key;
        const std::string copyName = LastGoodCopy(store.file).filename().string();
        const Standing inSave = HeldIn(store.tables);
        if (inSave.held == Held::Nothing && inCopy.held != Held::Nothing)
            damage = fmt::format("it holds no \"{}\" that can be used{}", key, WhyUnusable(inSave));
        else if (OnlyCopyHoldsState(store.tables, copied))
            damage =
                fmt::format("it holds no \"{}\", and {} holds one that cannot be used as it stands", key, copyName);
        else if (LessThanCopy(store.tables, inCopy))
            damage = fmt::format("it holds a new player's \"{}\" where {} holds progress", key, copyName);
        else if (LacksPartOfCopy(store.tables, copied))
            damage = fmt::format("its \"{}\" lacks parts that {} holds", key, copyName);
        else if (inSave.held == Held::Progress && !inSave.AsFarAs(inCopy))
            damage = fmt::format("its \"{}\" holds less than the one in {} ({}), which play never takes back", key,
                                 copyName, ShortOf(inSave, inCopy));
        else if (const std::vector<std::string> lost = LostWithState(store.tables, copied);
                 inCopy.held != Held::Nothing && !lost.empty())
            damage = fmt::format("it has lost {} that play stores with its \"{}\", which {} holds", FewOf(lost), key,
                                 copyName);
        // What is moved aside, or left where it is when the start is refused, is the save as it was found.
        if (!damage.empty()) store.database->KeepLogOnClose();
    } catch (const PreferenceDatabase::Error& error) {
        if (!error.unreadable) throw;
        damage = error.what();
    }
    return damage;
}

/// What the log says of the last good copy's part in mending a damaged save.
std::string WhatTheCopyGave(const fs::path& copy, const Taken& taken) {
    if (!IsThere(copy))
        return fmt::format("there was no {} to take what it had lost of the preferences from{}",
                           copy.filename().string(), taken.note);
    if (taken.entries == 0)
        return fmt::format("{} gave none of the preferences that it had lost{}", copy.string(), taken.note);
    return fmt::format("the {} that it had lost of the preferences {} taken from {}{}",
                       taken.entries == 1 ? "one" : std::to_string(taken.entries), Were(taken.entries), copy.string(),
                       taken.note);
}

} // namespace

/// A damaged file is moved aside, and what can still be read out of it, with what it lost of the preferences taken
/// from its last good copy, starts the new one. A file from which the player's state cannot be read, where the copy
/// holds one, is damaged too, and a missing one is made again from the copy. A copy that cannot be read whole gives
/// what can still be read in it, and is then moved aside.
void SaveMend::ReadOrReplaceDatabase(Store& store, bool existed) {
    const fs::path copy = LastGoodCopy(store.file);
    const Copy copied = ReadCopy(copy);
    const Standing inCopy = HeldIn(copied.tables);
    const bool copyHeldEntries = EntriesIn(copied.tables) > 0;
    // SQLite throws away the log of an empty file as soon as it opens one, though that log is all that is left of the
    // save's last writes: such a save is not opened at all, but moved aside whole, and its log is read here.
    std::optional<LogReplay> replay = ReplayedLog(store, existed);
    const bool emptyBesideItsLog = replay || (existed && IsEmptyBesideItsLog(store.file));
    const std::string damage = replay ? replay->said : DamageIn(store, copied.tables, inCopy, emptyBesideItsLog);
    bool stateFromCopy = false;
    if (damage.empty()) {
        store.copyHeld = inCopy;
    } else {
        // Read where it lies: nothing is moved aside before the new save holds all that it gives.
        PreferenceDatabase::Tables salvaged = replay ? std::move(replay->tables)
                                              : existed && !emptyBesideItsLog
                                                  ? PreferenceDatabase::Salvage(store.file, NameByState)
                                                  : PreferenceDatabase::Tables();
        const std::size_t kept = EntriesIn(salvaged);
        const Taken taken = TakeLostPreferences(salvaged, copied.tables, copied.damage.empty());
        stateFromCopy = taken.unusableStateOfCopy;
        if (replay) {
            const std::optional<std::string> aside = ReplaceSave(store, salvaged);
            Log::Error(fmt::format("{} {}; {} as {}, the {} read from {} {} kept, and {}", store.file.string(), damage,
                                   replay->missing ? "its log moved aside" : "moved aside with its log",
                                   replay->missing ? aside.value_or("?") + "-wal" : aside.value_or("?"), Entries(kept),
                                   replay->missing ? "it" : "them", Were(kept), WhatTheCopyGave(copy, taken)));
        } else if (existed) {
            const std::optional<std::string> aside = ReplaceSave(store, salvaged);
            Log::Error(
                fmt::format("{} is unreadable ({}); moved aside as {}, the {} still readable in it {} kept, and {}",
                            store.file.string(), damage, aside.value_or("?"), Entries(kept), Were(kept),
                            WhatTheCopyGave(copy, taken)));
        } else {
            // The save's lock has just made the file, empty; a start refused from here on takes it away again.
            store.database->WriteChanges(salvaged);
            Log::Error(fmt::format("{} is missing; the {} of the preferences {} taken from {}{}", store.file.string(),
                                   Entries(taken.entries), Were(taken.entries), copy.string(), taken.note));
        }
        store.tables = store.database->Read();
    }
    // Once the copy is moved aside, nothing stands at its name for a copy of this save to replace.
    if (KeepDamagedCopy(store, copied, inCopy, stateFromCopy)) store.copyHeld = Standing{};
    TellOfNoCopy(store, !damage.empty() || !copied.damage.empty(), inCopy, copyHeldEntries, stateFromCopy);
}

/// A new save that a game was putting in place of a damaged one when it ended. Whole, it holds all that the game
/// meant to store, and goes in place now, as it would have then, what stands at the save's name moved aside; unless
/// that reads whole and has come further, as when an earlier build left the new save lying and the player has played
/// on since: it is then only moved aside itself. Cut short before it was whole, it holds nothing that the save does
/// not, since nothing is moved aside before the new save is whole, and goes.
void SaveMend::FinishReplacement(const Store& store) {
    const std::string file = store.file.string(), made = file + ".new";
    std::error_code error;
    if (!IsThere(made)) {
        // The log and its index of a new save that was put in place, or never made.
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::is_regular_file(fs::symlink_status(made + suffix, error)) &&
                fs::file_size(made + suffix, error) == 0)
                fs::remove(made + suffix, error);
        }
        return;
    }
    // Anything else at its name is for the start to name, as it makes the new save there.
    if (!fs::is_regular_file(fs::symlink_status(made, error))) return;
    if (!PreferenceDatabase::Damage(made).empty()) {
        Log::Info(fmt::format("{}, a new save left unfinished, holds nothing that {} does not, and is removed", made,
                              store.file.filename().string()));
        return RemoveSet(made);
    }
    const PreferenceDatabase::Tables held = PreferenceDatabase::Salvage(made);
    const bool further = IsThere(file) && PreferenceDatabase::Damage(file).empty() &&
                         !HeldIn(held).AsFarAs(HeldIn(PreferenceDatabase::Salvage(file)));
    try {
        if (further) {
            std::string aside = made + ".damaged";
            for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged-{}", made, number);
            for (const char* suffix : {"-wal", "-shm", ""}) {
                if (IsThere(made + suffix)) fs::rename(made + suffix, aside + suffix);
            }
            return Log::Warning(
                fmt::format("{}, a new save left lying, holds less than {}; moved aside as {}", made, file, aside));
        }
        const std::optional<std::string> aside = MoveAside(store);
        for (const char* suffix : kSaveSuffixes) {
            if (IsThere(made + suffix)) fs::rename(made + suffix, file + suffix);
        }
        Log::Error(fmt::format("{} was left whole by a game that ended while putting it in place of {}, with the {}; "
                               "it is the save now{}",
                               made, store.file.filename().string(), Entries(EntriesIn(held)),
                               aside ? fmt::format(", and what stood there is moved aside as {}", *aside) : ""));
    } catch (const fs::filesystem_error& failure) {
        Log::Error(fmt::format("{} was left by a game that ended while putting it in place, and cannot be put there "
                               "({})",
                               made, failure.code().message()));
    }
}

/// Kept so that damage to the save costs nothing that was stored when it was last read whole.
void SaveMend::KeepLastGoodCopy(Store& store) {
    if (!store.database || !store.copyHeld || !HeldIn(store.tables).AsFarAs(*store.copyHeld)) return;
    // A state that cannot be used is kept in the save for whoever can read it, but is no copy to come back to.
    if (StateText(store.tables) && HeldIn(store.tables).held == Held::Nothing) return;
    const Standing least = *store.copyHeld;
    try {
        if (!store.database->CopyTo(LastGoodCopy(store.file), [least](const PreferenceDatabase::Tables& copied) {
                return HeldIn(copied).AsFarAs(least);
            }))
            Log::Error(fmt::format("{} holds less of \"{}\" than the game stored in it, and its last good copy is "
                                   "kept as it is",
                                   store.file.string(), TheState().key));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Cannot keep a copy of the save ({})", error.what()));
    }
}

/// A file found damaged while playing is moved aside, and everything the game holds is stored in a new one.
void SaveMend::ReplaceWhilePlaying(Store& store, const PreferenceDatabase::Error& error) {
    PreferenceDatabase::Tables everything = store.tables;
    for (auto& [name, table] : everything) {
        for (const auto& [key, value] : table.values) table.changed.insert(key);
    }
    const std::optional<std::string> aside = ReplaceSave(store, everything);
    const std::size_t entries = EntriesIn(store.tables);
    Log::Error(fmt::format("{} cannot be written ({}); {}, and the {} of the game {} stored anew", store.file.string(),
                           error.what(),
                           aside ? fmt::format("moved aside as {}", *aside) : "nothing was left at its name",
                           Entries(entries), entries == 1 ? "is" : "are"));
}

} // namespace engine::saving
