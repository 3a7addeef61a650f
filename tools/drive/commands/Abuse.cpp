/*
 * Wears the game down with random inputs, and with kills at random moments. The first command
 * plays inside the game and watches its journal; the second drives the game from outside, using
 * the first for its inputs, and reads the log of a last, orderly run.
 */
#include "Command.h"
#include "Driver.h"
#include "Options.h"
#include "Player.h"
#include "monkey/Monkey.h"

namespace drive {
namespace {

constexpr int kInputsBetweenReturns = 400;
constexpr int kMostInputsBeforeAKill = 120;

void FailIfLogged(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) throw Failure(line);
}

void RunMonkey(const Arguments& arguments) {
    // A second argument lifts the duty to find the lobby.
    const bool returns = arguments.size() < 2;
    Monkey monkey(Random::Range(0, std::numeric_limits<int>::max()));
    try {
        // 1000 inputs are played as 400, 400 and 200, with the journal searched after each part.
        for (int left = ToInteger(arguments[0]); left > 0; left -= kInputsBetweenReturns) {
            monkey.Play(std::min(left, kInputsBetweenReturns));
            FailIfLogged(Journal::lines, "overdrawn");
            if (returns) monkey.FindTheLobby();
        }
    } catch (const Failure&) {
        Print("The monkey's last inputs:" + monkey.Trail());
        throw;
    }
}

void RunKills(const Arguments& arguments) {
    Driver& driver = Driver::Instance();
    // Each seed kills at other moments, not only after other inputs.
    RandomStream chance(options.seed);
    for (int kills = ToInteger(arguments[0]); kills > 0; --kills) {
        driver.Start({});
        driver.RunCommand({"monkey", std::to_string(chance.Range(1, kMostInputsBeforeAKill)), "anywhere"});
        driver.Kill();
    }
    // After the last kill the game starts once more and quits in order, so that what the kill left
    // of the profile is read and any complaint is logged.
    driver.Start({});
    driver.RunCommand({"monkey", "1"});
    driver.Quit();
    FailIfLogged(driver.LoggedLines(), "profile is damaged");
}

const CommandSet commands{
    {"monkey N [anywhere]", Runs::InGame, RunMonkey,
     "N random inputs, checking the accounts; it must find the lobby again now and then, unless it may end anywhere"},
    {"kills N", Runs::InDriver, RunKills, "N times: start, let the monkey play a little, and kill the game"},
};

} // namespace
} // namespace drive
