#include "GameProcess.h"

#include "Command.h"
#include "Player.h"
#include "desktop/Launch.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace drive {
namespace {

using Json = nlohmann::json;

void Send(int socket, const Json& message) {
    const std::string line = message.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    send(socket, line.data(), line.size(), MSG_NOSIGNAL);
}

/// Nothing once the other side has gone. The two sides take turns, so a read never runs into the next message.
std::optional<Json> Receive(int socket) {
    std::string line;
    while (!line.ends_with('\n')) {
        char chunk[4096];
        const ssize_t count = recv(socket, chunk, sizeof chunk, 0);
        if (count <= 0) return std::nullopt;
        line.append(chunk, count);
    }
    // Between the two halves of drive, which write every message: no outside text, and the log of a long run may be
    // larger than any file that the game reads.
    return Json::parse(line);
}

void Obey(const std::string& request, const std::vector<std::string>& words) {
    if (request == "start") return StartGame(words.at(0));
    if (request == "quit") return AskToQuit();
    const Call call = Call::Match(words);
    call.command.run(call.arguments);
}

[[noreturn]] void Serve(int socket, std::uint64_t seed) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The script may be on standard input, whose position this process would move when it exits.
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    Random::Seed(seed);
    Journal::Listen();

    while (const std::optional<Json> message = Receive(socket)) {
        Json reply;
        try {
            Obey(message->at("request"), message->at("words"));
        } catch (const std::exception& error) {
            reply["failure"] = error.what();
        }
        reply["log"] = std::exchange(Journal::lines, {});
        reply["faults"] = std::exchange(Journal::faults, {});
        reply["clock"] = Clock::UtcNow().UnixMicroseconds();
        reply["closed"] = !GameIsRunning();
        // What the player's box says; the file that was damaged is in the log.
        if (const std::optional<std::string> closing = Launch::DamageTold(); closing && !GameIsRunning())
            reply["closing"] = *closing;
        Send(socket, reply);
        if (!GameIsRunning()) break;
    }
    std::exit(EXIT_SUCCESS);
}

} // namespace

GameProcess::GameProcess(std::uint64_t seed) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (pid = fork()) < 0)
        throw Failure(fmt::format("cannot launch the game: {}", std::strerror(errno)));
    close(ends[pid == 0 ? 0 : 1]);
    if (pid == 0) Serve(ends[1], seed);
    socket = ends[0];
}

GameProcess::~GameProcess() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(socket);
}

GameProcess::Reply GameProcess::Start(const std::string& layout) {
    return Ask("start", {layout});
}

GameProcess::Reply GameProcess::Run(const std::vector<std::string>& words) {
    return Ask("run", words);
}

GameProcess::Reply GameProcess::Quit() {
    return Ask("quit", {});
}

GameProcess::Reply GameProcess::Ask(const std::string& request, const std::vector<std::string>& words) {
    Send(socket, {{"request", request}, {"words", words}});
    const std::optional<Json> answer = Receive(socket);
    if (!answer) {
        AwaitExit();
        throw Failure("the game exited without a word");
    }
    Reply reply{std::nullopt, answer->at("log"), answer->at("faults"), answer->at("clock"), answer->at("closed")};
    if (answer->contains("failure")) reply.failure = answer->at("failure");
    if (answer->contains("closing")) reply.closing = answer->at("closing");
    if (reply.closed) AwaitExit();
    return reply;
}

void GameProcess::AwaitExit() {
    int status = 0;
    waitpid(std::exchange(pid, 0), &status, 0);
    if (WIFSIGNALED(status)) throw Failure(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
    if (WEXITSTATUS(status) != 0) throw Failure(fmt::format("the game exited with status {}", WEXITSTATUS(status)));
}

} // namespace drive
