#pragma once

#include "engine/base/service.h"
#include "engine/content/data.h"

#include <map>

namespace engine {

/// Where the content lies. The kinds' folders are relative to each root.
struct ContentFolders {
    /// Searched in order.
    std::vector<std::string> roots;
    std::string scenes = "scenes";
    std::string templates = "templates";
    std::string sprites = "sprites";
    std::string sounds = "sounds";
};

/// Finds content files, and keeps scenes and templates once they are read and their includes are merged in.
class Library : public Service<Library> {
public:
    enum class Kind { scene, object_template, sprite, sound };

    explicit Library(ContentFolders folders) : folders_(std::move(folders)) {}

    /// The file of an asset, given its path without the extension. Empty when there is none.
    std::string locate(Kind kind, std::string_view path) const;
    /// The paths of all assets of a kind, sorted.
    std::vector<std::string> list(Kind kind) const;

    /// The object tree of a scene or template, or null when there is none. Raises an `Error` for a faulty one.
    const Data* tree(Kind kind, std::string_view path);

private:
    std::pair<std::string, std::string> folder_and_extension(Kind kind) const;
    const Data& document(const std::string& file);
    Data expand_document(const std::string& file, const Data* arguments, int depth);
    Data expand_object(Data object, int depth);

    ContentFolders folders_;
    std::map<std::string, Data> documents_;
    std::map<std::pair<Kind, std::string>, Data> trees_;
};

} // namespace engine
