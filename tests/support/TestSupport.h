#pragma once

#include <filesystem>
#include <gmock/gmock.h>
#include <string>
#include <vector>

/// The project's root folder, for content and fixtures.
std::filesystem::path SourceDir();
/// What the bake made for this build.
std::filesystem::path BakedDir();

/// Everything logged since the test began.
const std::vector<std::string>& LoggedLines();
/// Those of them that were logged as errors.
const std::vector<std::string>& LoggedErrors();

/// A fault fails the test that logs it, unless the test takes it from here.
std::vector<std::string> TakeFaults();

/// Runs the game's fixed steps for that much of its time.
void Play(float seconds);

/// A folder that lasts as long as this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path path;
};
