#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

using Arguments = std::vector<std::string>;

/// Thrown by a command that cannot do, or does not find, what the script says.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown where this machine cannot set up what the script needs. The script then ends and counts as skipped.
struct Skip : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The process that a command runs in. Every launch of the game is a process of its own, forked from the driver.
enum class Runs {
    /// In the game, which must be running.
    InGame,
    /// In the driver, with the stored preferences open. The game must not be running.
    BetweenLaunches,
    /// As InGame while the game runs, otherwise as BetweenLaunches.
    Anywhere,
    /// In the driver, at any time.
    InDriver,
};

struct Command {
    /// The words that name it, then its arguments: "expect label NODE TEXT". An argument is in capitals, or lists its
    /// choices as "ok|cancel"; in square brackets it may be left out.
    std::string usage;
    Runs runs;
    /// Gets the arguments only.
    std::function<void(const Arguments&)> run;
    std::string help;
};

/// Adds commands to the script language. Define one at namespace scope in any source under commands/.
struct CommandSet {
    CommandSet(std::initializer_list<Command> commands);
};

/// A line of a script, matched to its command.
struct Call {
    const Command& command;
    Arguments arguments;

    /// Fails, with the usage of the nearest commands, if the words are no command.
    static Call Match(const std::vector<std::string>& words);
};

/// The words of a script line. Double quotes hold a value with blanks, in which \" \\ and \n are escapes; a word that
/// starts with # begins a comment.
std::vector<std::string> SplitLine(std::string_view line);

/// Every command with its help, one a line.
std::string DescribeCommands();

int ToInteger(const std::string& argument);
float ToNumber(const std::string& argument);

/// Fails unless the two are equal; `what` names the value in the message.
void ExpectEqual(const std::string& what, const std::string& actual, const std::string& expected);

/// Writes one line of the script's output.
void Print(std::string_view line);

} // namespace drive
