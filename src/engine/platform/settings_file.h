#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// Keeps `settings` in "settings.db" of a data folder for as long as it lives.
class SettingsFile {
public:
    /// Replaces the settings in memory by the stored ones. A damaged file is set aside and the player told. Raises
    /// an `Error` when another copy of the game has the folder, or when a file is there that cannot be read.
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
