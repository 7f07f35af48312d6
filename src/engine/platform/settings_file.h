#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// Keeps `settings` in "settings.db" of a data folder for as long as it lives, and keeps other copies of the game out
/// of that folder and away from the file, which may be a link to a file elsewhere.
class SettingsFile {
public:
    /// Replaces the settings in memory by the stored ones, and clears away what a killed game left unfinished in the
    /// folder. A damaged file is set aside and the player told. Raises an `Error` when another copy of the game has
    /// the folder or the file, or when a file is there that cannot be read or that may not be the only one to hold
    /// its progress: one with other names, or with a log or journal that is a link or has other names.
    explicit SettingsFile(const std::filesystem::path& data_folder);
    /// Commits, and empties the settings in memory.
    ~SettingsFile();

    /// Stores the changes so far as one transaction. On failure the player is told once and later calls try again.
    void commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
