// The log of the save's last writes, read frame by frame: the input as the log and its index (a length in four bytes,
// then the index, then the log), read and replayed as the mend replays it over no save and over one of its page size.
// Then again with every checksum made good, as a log whose frames all check out, so that the commits' page numbers and
// sizes are reached, which a damaged checksum would hide.
#include "engine/services/WriteAheadLog.h"
#include "support/FuzzSupport.h"

#include <cstring>

using namespace engine;

namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;

std::uint32_t Word(std::string_view bytes, std::size_t at, bool bigEndian) {
    return bigEndian ? fuzz::BigEndianWord(bytes, at) : fuzz::LittleEndianWord(bytes, at);
}

/// The log's running checksum, as the database writes it, over `length` bytes from `at`, on from `sum`.
void RunOn(std::uint32_t (&sum)[2], const std::string& bytes, std::size_t at, std::size_t length, bool bigEndian) {
    for (std::size_t word = at; word + 8 <= at + length; word += 8) {
        sum[0] += Word(bytes, word, bigEndian) + sum[1];
        sum[1] += Word(bytes, word + 4, bigEndian) + sum[0];
    }
}

/// The log with its header's and every frame's checksum written as the database would have, and each frame given the
/// header's salts.
std::string MadeGood(std::string log) {
    if (log.size() < kHeaderBytes) return log;
    const bool bigEndian = (static_cast<unsigned char>(log[3]) & 1) != 0;
    std::uint32_t pageSize = Word(log, 8, true);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) pageSize = 4096;
    std::uint32_t sum[2] = {0, 0};
    RunOn(sum, log, 0, 24, bigEndian);
    fuzz::PutBigEndian(log, 24, sum[0]);
    fuzz::PutBigEndian(log, 28, sum[1]);
    for (std::size_t at = kHeaderBytes; at + kFrameHeaderBytes + pageSize <= log.size();
         at += kFrameHeaderBytes + pageSize) {
        log.replace(at + 8, 8, log, 16, 8);
        RunOn(sum, log, at, 8, bigEndian);
        RunOn(sum, log, at + kFrameHeaderBytes, pageSize, bigEndian);
        fuzz::PutBigEndian(log, at + 16, sum[0]);
        fuzz::PutBigEndian(log, at + 20, sum[1]);
    }
    return log;
}

void Replay(std::string_view index, const std::string& log) {
    const std::filesystem::path logFile = fuzz::Folder().Write("preferences.db-wal", log);
    const std::filesystem::path indexFile = fuzz::Folder().Write("preferences.db-shm", index);
    const std::optional<WriteAheadLog> read = WriteAheadLog::Read(logFile, indexFile);
    if (!read) return;
    read->IsDamaged();
    read->Damage();
    read->Replay("");
    std::string main(read->PageSize(), '\0');
    main.replace(0, 16, "SQLite format 3", 16);
    // 65536 is written as 1.
    const std::uint32_t written = read->PageSize() == 65536 ? 1 : read->PageSize();
    main[16] = static_cast<char>(written >> 8 & 0xff);
    main[17] = static_cast<char>(written & 0xff);
    read->Replay(main);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    if (input.size() < 4) return -1;
    std::uint32_t indexBytes = 0;
    std::memcpy(&indexBytes, input.data(), 4);
    const std::string_view rest = input.substr(4);
    const std::string_view index = rest.substr(0, std::min<std::size_t>(indexBytes, rest.size()));
    const std::string log(rest.substr(index.size()));
    Replay(index, log);
    Replay(index, MadeGood(log));
    return 0;
}
