/*
 * Finds the SDK's resources by path. Templates are built once and kept on a hidden shelf, copies
 * are built anew in the current scene, and sprites and sounds are looked up by last name alone.
 */
#include "sdk/framework/loading/SdkAssets.h"

Ref<Node> SdkAssets<Node>::Find(const std::string& path) {
    static Ref<Node> shelf;
    static std::map<std::string, Ref<Node>> templates;
    if (!Layout::Exists(path)) return nullptr;
    if (!shelf) {
        shelf = Scenes::Persistent().AddChild("SdkTemplates");
        // Must come before any template is added: under an inactive parent they don't wake.
        shelf->SetActive(false);
    }
    // The lower-case key lets spellings that differ only in case share one template.
    Ref<Node>& kept = templates[ToLower(path)];
    if (!kept) kept = Layout::TryInstantiate(path, shelf, path);
    return kept;
}

Ref<Node> SdkAssets<Node>::Instantiate(const std::string& path) {
    return Layout::Exists(path) ? Layout::TryInstantiate(path, Scenes::Current(), path) : nullptr;
}

const SpriteFrame* SdkAssets<SpriteFrame>::Find(const std::string& path) {
    // Folders don't count: "a/icon" and "b/icon" give the same picture.
    return Atlases::Find(LastNameOf(path));
}

const AudioClip* SdkAssets<AudioClip>::Find(const std::string& path) {
    return Audio::Find(LastNameOf(path));
}

std::string LastNameOf(const std::string& path) {
    return Split(path, '/').back();
}
